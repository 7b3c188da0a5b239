/*
 * Declares a password-change window with old, new and confirmation fields and an OK button; it
 * reacts to being shown and closed, and filters the events of watched objects.
 */
#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace carvetra {

class TfrmCambiaPassword : public QWidget {
  Q_OBJECT
 public:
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
