/*
 * Implements the shared check window. The constructor builds the layout from a Design, and every
 * later behaviour reads the copy kept in design_. Keys meant for the field pass through
 * eventFilter, which hands presses to keyPress and, in one tidy mode, also tidies on release. User
 * edits are tidied through textEdited unless the mode is Never. fitLimit keeps the length limit at
 * the larger of the design's limit and the current text length. Controlla runs design_.check and
 * shows its message, keeping the window open only for an incomplete result.
 */
#include "gui/checkers/checker_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/text_input.h"
#include "gui/ui/widgets.h"

namespace carvetra {

// The Design is copied into design_, so the subclasses can pass a temporary built in their
// constructor call.
CheckerWindow::CheckerWindow(const Design& design, QWidget* parent) : QDialog(parent), design_(design) {
  setObjectName(QString::fromLatin1(design.formName));
  setWindowTitle(QString::fromUtf8(design.caption));
  useDialogFrame(this);

  auto* logo = new QLabel(this);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(300, 70));
  logo->setAlignment(Qt::AlignCenter);
  auto* prompt = new QLabel(QString::fromUtf8(design.prompt), this);
  prompt->setObjectName("lblIstruzioni");
  prompt->setAlignment(Qt::AlignCenter);

  field_ = new QLineEdit(this);
  field_->setObjectName(QString::fromLatin1(design.fieldName));
  field_->setMaxLength(design.maxLength);
  field_->setFont(fontOf(QStringLiteral("Courier New"), 20, true));
  btnControlla_ = new QPushButton(QStringLiteral("Controlla"), this);
  btnControlla_->setObjectName("btnControlla");
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  btnChiudi->setObjectName("btnChiudi");

  auto* row = new QHBoxLayout;
  row->addWidget(field_, 1);
  row->addWidget(btnControlla_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);
  layout->addWidget(logo);
  auto* checked = new QLabel(this);
  checked->setObjectName("imgControllo");
  checked->setPixmap(picture(QString::fromLatin1(design.picture), 28));
  auto* instructions = new QHBoxLayout;
  instructions->addStretch();
  instructions->addWidget(checked);
  instructions->addWidget(prompt);
  instructions->addStretch();
  layout->addLayout(instructions);
  layout->addLayout(row);
  layout->addWidget(btnChiudi, 0, Qt::AlignHCenter);
  setFixedSize(680, 250);

  field_->installEventFilter(this);
  // Tidying hangs on textEdited, which user edits emit and setText does not, so text put in by
  // setFieldText stays as given.
  if (design.tidy != Tidy::Never) connect(field_, &QLineEdit::textEdited, this, &CheckerWindow::tidyField);
  // textChanged fires for every change, including setText and tidying, so the limit follows them
  // all.
  connect(field_, &QLineEdit::textChanged, this, &CheckerWindow::fitLimit);
  connect(btnControlla_, &QPushButton::clicked, this, &CheckerWindow::btnControllaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void CheckerWindow::setFieldText(const QString& text) {
  // The limit is raised before setText so QLineEdit cannot cut the text: a limit of 16 and a
  // 20-character text give a limit of 20.
  field_->setMaxLength(std::max<int>(design_.maxLength, static_cast<int>(text.size())));
  field_->setText(text);
}

void CheckerWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreOnScreen(this);
  field_->setFocus();
}

bool CheckerWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events for any other object go to the base filter unchanged.
  if (watched != field_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) return keyPress(static_cast<const QKeyEvent&>(*event));
  // Only the OnTypingAndKeyRelease mode tidies here, on top of the tidying on textEdited.
  if (event->type() == QEvent::KeyRelease && design_.tidy == Tidy::OnTypingAndKeyRelease) tidyField();
  // The release and every other non-press event still reach the field.
  return false;
}

// Returns true when the key must not reach the field.
bool CheckerWindow::keyPress(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter leads to the button; the check itself waits for the user's confirmation.
      btnControlla_->setFocus();
      return true;
    case Qt::Key_Escape:  // leaving works in every check window
      return false;
    // Other keys are blocked only in digit-only windows and only when rejectedByDigitFilter
    // rejects them; windows taking any key let every other key through.
    default: return design_.keys == Keys::DigitsOnly && rejectedByDigitFilter(key);
  }
}

// Trims and turns "a"-"z" into capitals, the only letters whose case the program folds.
void CheckerWindow::tidyField() { retype(field_, Transform::TrimUpper); }

// A text longer than the limit, handed over by the caller, stays whole; the user can
// shorten it but never type beyond the larger of the two lengths.
void CheckerWindow::fitLimit() {
  // Example: with a limit of 16, a 20-character text gives 20; deleting down to 15 characters
  // brings it back to 16.
  const int wanted = std::max<int>(design_.maxLength, static_cast<int>(field_->text().size()));
  // Nothing is touched when the limit is already right, which is the usual case on each keystroke.
  if (field_->maxLength() == wanted) return;
  // The cursor position is saved around setMaxLength so that changing the limit leaves it where
  // the user had it.
  const int cursor = field_->cursorPosition();
  field_->setMaxLength(wanted);
  field_->setCursorPosition(cursor);
}

void CheckerWindow::btnControllaClick() {
  const CheckResult result = design_.check(field_->text().toStdString());
  // Only a Valid result is shown as information; every other outcome is shown as a warning.
  const MsgKind kind = result.outcome == CheckOutcome::Valid ? MsgKind::Information : MsgKind::Warning;
  showMessage(this, kind, QString::fromStdString(result.message));
  // An incomplete text keeps the window open with the field focused for more typing; any other
  // outcome closes it as accepted once the message is dismissed.
  if (result.outcome == CheckOutcome::Incomplete) {
    field_->setFocus();
    return;
  }
  accept();
}

}  // namespace carvetra
