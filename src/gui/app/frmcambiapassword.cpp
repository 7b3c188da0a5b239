/*
 * Password-change window with three masked fields for the old, new and confirmed password. OK is
 * enabled only while canChangePassword accepts the three texts. OK passes them to changePassword
 * on the password file and then acts on the outcome: it closes, clears and refocuses the fields
 * that must be retyped, or logs the cause and shows an error. Each show clears all fields, and
 * each close brings the password window back, whichever way the window is closed.
 */
#include "gui/app/frmcambiapassword.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/password_change.h"
#include "core/log/log.h"
#include "core/settings/settings_keys.h"
#include "gui/app/frmpassword.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/text_input.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

namespace {

// Builds one masked field capped at kMaxPasswordLength characters. All three fields come from
// here, so they share the same limit.
QLineEdit* passwordField(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setEchoMode(QLineEdit::Password);
  field->setMaxLength(kMaxPasswordLength);
  return field;
}

// Shown when changePassword fails; the cause goes to the log, not to the user.
const QString kModificaError = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Cambia password"));
  useDialogFrame(this);

  auto* logo = new QLabel(this);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(300, 70));
  logo->setAlignment(Qt::AlignCenter);
  txtPasswordOld_ = passwordField("txtPasswordOld", this);
  txtPasswordNew_ = passwordField("txtPasswordNew", this);
  txtConferma_ = passwordField("txtConferma", this);
  // The stored form has one byte per character: a new password with a character that
  // Windows-1252 cannot hold would be stored as "?", which any other such character
  // would then match. The old password is typed as it was set, whatever it holds.
  acceptOnlyCp1252(txtPasswordNew_);
  acceptOnlyCp1252(txtConferma_);
  auto* form = new QFormLayout;
  form->setVerticalSpacing(14);
  form->addRow(QStringLiteral("Vecchia password:"), txtPasswordOld_);
  form->addRow(QStringLiteral("Nuova password:"), txtPasswordNew_);
  form->addRow(QStringLiteral("Conferma nuova password:"), txtConferma_);

  auto* cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
  cmdEsci->setObjectName("cmdEsci");
  cmdEsci->setAutoDefault(false);
  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setObjectName("cmdOK");
  // OK starts disabled, and only updateOk turns it on, once the three texts pass
  // canChangePassword.
  cmdOK_->setEnabled(false);
  cmdOK_->setAutoDefault(false);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(cmdEsci);
  bottom->addStretch();
  bottom->addWidget(cmdOK_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 16);
  layout->setSpacing(14);
  layout->addWidget(logo);
  layout->addLayout(form);
  layout->addSpacing(10);
  layout->addLayout(bottom);
  setFixedSize(460, 320);

  // Each field is watched twice: textChanged reruns updateOk, and so does every key release
  // through the event filter, so OK follows every edit.
  const std::pair<QLineEdit*, const char*> fields[] = {
      {txtPasswordOld_, "effPasswordOld"}, {txtPasswordNew_, "effPasswordNew"}, {txtConferma_, "effConferma"}};
  for (const auto& [field, highlight] : fields) {
    focusHighlight(highlight, field);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOk);
  }
  connect(cmdOK_, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

// Runs on every show, so a reopened window never keeps passwords typed earlier; focus starts on
// the old password.
void TfrmCambiaPassword::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  centreOnScreen(this);
  txtPasswordOld_->clear();
  txtPasswordNew_->clear();
  txtConferma_->clear();
  txtPasswordOld_->setFocus();
}

// Whether the window is closed by Chiudi, by the title bar or after a successful change, the
// password window is shown again.
void TfrmCambiaPassword::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  findWindow<TfrmPassword>()->showAgain();
}

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) updateOk();
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter walks the three fields round; it never submits.
      QLineEdit* next = watched == txtPasswordOld_   ? txtPasswordNew_
                        : watched == txtPasswordNew_ ? txtConferma_
                                                     : txtPasswordOld_;
      next->setFocus();
      // Returning true swallows the key, so neither the field nor any button sees the Enter.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::updateOk() {
  cmdOK_->setEnabled(canChangePassword(txtPasswordOld_->text().toStdString(), txtPasswordNew_->text().toStdString(),
                                       txtConferma_->text().toStdString()));
}

// Each outcome clears only what must be retyped. A wrong old password clears the old field, and an
// unconfirmed one clears the new and confirmation fields. On failure the fields stay as typed.
void TfrmCambiaPassword::cmdOKClick() {
  std::string cause;
  switch (changePassword(dataPath(kPasswordFile), txtPasswordOld_->text().toStdString(),
                         txtPasswordNew_->text().toStdString(), txtConferma_->text().toStdString(), &cause)) {
    case PasswordChange::Done:
      showMessage(this, MsgKind::Plain, QStringLiteral("Modifica della password completata con successo."));
      // close() runs closeEvent, which brings back the password window.
      close();
      return;
    case PasswordChange::WrongOld:
      showMessage(this, MsgKind::Plain, QStringLiteral("Attenzione: vecchia password errata."));
      txtPasswordOld_->clear();
      txtPasswordOld_->setFocus();
      return;
    case PasswordChange::NotConfirmed:
      showMessage(this, MsgKind::Plain,
                  QString::fromUtf8("Attenzione: la nuova password non è stata confermata correttamente. "
                                    "E' necessario reinserire entrambi i valori."));
      txtPasswordNew_->clear();
      txtConferma_->clear();
      txtPasswordNew_->setFocus();
      return;
    case PasswordChange::Failed:
      logFailure("Cambia password", cause);
      showMessage(this, MsgKind::Plain, kModificaError);
      return;
  }
}

}  // namespace carvetra
