/*
 * Declares the password-change window: a plain QWidget, not a dialog, holding the three password
 * fields and the OK button it enables, and overriding show, close and key handling.
 */
#pragma once
#include <QWidget>

#include "gui/ui/windows.h"

class QLineEdit;
class QPushButton;

namespace carvetra {

class TfrmCambiaPassword : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kCambiaPassword;
  explicit TfrmCambiaPassword(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateOk();
  void cmdOKClick();

  QLineEdit* txtPasswordOld_;
  QLineEdit* txtPasswordNew_;
  QLineEdit* txtConferma_;
  QPushButton* cmdOK_;
};

}  // namespace carvetra
