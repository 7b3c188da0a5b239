#pragma once
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

class QLineEdit;
class QPushButton;

namespace carvetra {

// Asks for the calendar year whose certificate archive the editor will work on.
class TfrmMenuCertificati : public FullScreenWindow {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kMenuCertificati;
  explicit TfrmMenuCertificati(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnApriPreventiviClick();

  QLineEdit* txtAnnoPreventivi_;
  QPushButton* btnApriPreventivi_;
  QLabel* lblMemory_;
  // Whether closing leads on to the certificate editor (a year was opened) or back to
  // the launcher.
  bool toEditor_ = false;
};

}  // namespace carvetra
