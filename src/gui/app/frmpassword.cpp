/*
 * Runs the login window: the user types a password and OK compares it with the stored one before
 * handing over to the launcher. OK is enabled only while the trimmed field is non-empty. Two paths
 * keep it in step: the textChanged connection and the key releases seen by the event filter. Enter
 * in the field is taken by the filter and runs the same check as OK when there is text. A right
 * password raises the launcher, and "Cambia password" shows the change window. showAgain brings
 * this window back with an empty field.
 */
#include "gui/app/frmpassword.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/crypt.h"
#include "core/app/maker.h"
#include "core/app/password_file.h"
#include "core/log/log.h"
#include "core/settings/settings_keys.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmPassword::TfrmPassword(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" %1").arg(kProductName));
  useDialogFrame(this);

  auto* logo = new QLabel(this);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(300, 70));
  logo->setAlignment(Qt::AlignCenter);
  auto* prompt = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
  prompt->setObjectName("lblIstruzioni");

  txtPassword_ = new QLineEdit(this);
  txtPassword_->setObjectName("txtPassword");
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtPassword_->setMaxLength(255);
  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setObjectName("cmdOK");
  // Starts disabled because the field starts empty; updateOk is what enables it.
  cmdOK_->setEnabled(false);
  cmdOK_->setAutoDefault(false);
  auto* cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
  cmdEsci->setObjectName("cmdEsci");
  cmdEsci->setAutoDefault(false);
  auto* btnCambia = new QPushButton(QStringLiteral("Cambia password"), this);
  btnCambia->setObjectName("btnCambiaPassword");
  btnCambia->setAutoDefault(false);

  auto* field = new QHBoxLayout;
  field->setSpacing(12);
  field->addWidget(txtPassword_, 1);
  field->addWidget(cmdOK_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(cmdEsci);
  bottom->addStretch();
  bottom->addWidget(btnCambia);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 16);
  layout->setSpacing(14);
  layout->addWidget(logo);
  layout->addWidget(prompt);
  layout->addLayout(field);
  layout->addSpacing(10);
  layout->addLayout(bottom);
  focusHighlight("effPassword", txtPassword_);
  setFixedSize(420, 260);

  // The filter sees the field's keys before the field does, which lets eventFilter take Enter away
  // from it.
  txtPassword_->installEventFilter(this);
  connect(txtPassword_, &QLineEdit::textChanged, this, &TfrmPassword::updateOk);
  connect(cmdOK_, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
  connect(btnCambia, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

// The login window is the main window: closing it, by "Esci", the title bar or Alt+F4,
// ends the program. Moving on to the launcher or the password change only hides it.
void TfrmPassword::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  endProgram();
}

void TfrmPassword::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centring and focusing happen on every show, so they also apply when showAgain or another
  // window brings this one back.
  centreOnScreen(this);
  txtPassword_->setFocus();
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event) {
  // Key releases refresh OK as well as textChanged does.
  if (watched == txtPassword_ && event->type() == QEvent::KeyRelease) updateOk();
  if (watched == txtPassword_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter and keypad Enter run the check only with non-blank text; the key is consumed either
      // way, so the field never receives it.
      if (!trimmedText(txtPassword_->text()).isEmpty()) cmdOKClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The test uses what trimmedText leaves of the field, so a field of only blanks keeps OK disabled.
void TfrmPassword::updateOk() { cmdOK_->setEnabled(!trimmedText(txtPassword_->text()).isEmpty()); }

void TfrmPassword::showAgain() {
  txtPassword_->clear();
  show();
  activateWindow();
  txtPassword_->setFocus();
}

void TfrmPassword::cmdOKClick() {
  std::string cause;
  // A failed read gives a value that tests false and fills cause; cause goes to the log only,
  // while the user sees a generic message.
  const auto stored = readStoredPassword(dataPath(kPasswordFile), &cause);
  if (!stored) {
    logFailure("Accesso", cause);
    showMessage(this, MsgKind::Plain,
                QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di lettura "
                                  "della password. Si consiglia di reinstallare il software."));
    return;
  }
  // The typed text goes through normalisedPassword before comparing, so the stored value must be
  // in that same normalised form.
  if (*stored == normalisedPassword(txtPassword_->text().toStdString())) {
    // findWindow yields the launcher, making it on first use, and it is raised before this window
    // hides.
    bringUp(findWindow<TfrmAvvio>());
    hide();
    return;
  }
  showMessage(this, MsgKind::Plain, QStringLiteral("Attenzione: password errata."));
  // Clearing the field emits textChanged, which disables OK again until the user types.
  txtPassword_->clear();
  txtPassword_->setFocus();
}

void TfrmPassword::btnCambiaPasswordClick() {
  // The change window is shown first, so a visible window remains when this one hides.
  findWindow<TfrmCambiaPassword>()->show();
  hide();
}

}  // namespace carvetra
