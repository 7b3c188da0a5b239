#pragma once
#include <QDialog>

#include "gui/ui/windows.h"

class QLineEdit;
class QPushButton;

namespace carvetra {

// The login window: the program's main window and the first one shown.
class TfrmPassword : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kPassword;
  explicit TfrmPassword(QWidget* parent = nullptr);

  // Empties the field and shows the window again, the field focused.
  void showAgain();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateOk();
  void cmdOKClick();
  void btnCambiaPasswordClick();

  QLineEdit* txtPassword_;
  QPushButton* cmdOK_;
};

}  // namespace carvetra
