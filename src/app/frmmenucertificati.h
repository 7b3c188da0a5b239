#pragma once
#include "app/widgets.h"

class QLineEdit;
class QPushButton;

namespace carvetra {

// Asks for the calendar year whose certificate archive the editor will work on.
class TfrmMenuCertificati : public FullScreenWindow {
  Q_OBJECT
 public:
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
};

}  // namespace carvetra
