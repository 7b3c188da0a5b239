/*
 * A modal day picker that writes the chosen day, in kDateFormat, into one date field of the
 * delegation or certificate editor. Key presses on the calendar and on every part inside it go
 * through eventFilter, which passes digits, '/' and Backspace to typed_. showTyped then shows the
 * typed text in lblDigitata_ and, once typed_ yields a day, selects that day in the calendar.
 * selecting_ marks that selection so the selectionChanged handler keeps the typed text, while a
 * day picked with the mouse or the arrows clears it. setTarget must come before Importa, which
 * does nothing without a target.
 */
#include "gui/editors/frmcalendario.h"

#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmCalendario::TfrmCalendario(QWidget* parent) : QDialog(parent) {
  setObjectName("frmCalendario");
  setWindowTitle(QStringLiteral(" Importazione data"));
  useDialogFrame(this);
  setFixedSize(253, 294);

  const QFont verdana = fontOf(QStringLiteral("Verdana"), 9);
  auto* caption = new QLabel(QStringLiteral("Importare una data:"), this);
  caption->setObjectName("lblCampo001");
  caption->setFont(verdana);
  caption->setGeometry(10, 8, 233, 20);

  auto* background = new QWidget(this);
  background->setObjectName("bkgCalendario");
  background->setStyleSheet("#bkgCalendario { background-color: #C9D6E3; border-radius: 4px; }");
  background->setAttribute(Qt::WA_StyledBackground);
  background->setGeometry(6, 32, 241, 208);
  calAppuntamenti_ = new QCalendarWidget(background);
  calAppuntamenti_->setObjectName("calAppuntamenti");
  calAppuntamenti_->setGeometry(4, 4, 233, 200);
  calAppuntamenti_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The calendar's own little date editor would take the digits typed here and turn
  // them into odd dates; the window reads them itself.
  calAppuntamenti_->setDateEditEnabled(false);
  calAppuntamenti_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  calAppuntamenti_->setSelectedDate(QDate::currentDate());
  calAppuntamenti_->installEventFilter(this);
  // Keys reach whichever inner part holds the focus, not the calendar itself, so every part found
  // now gets the filter as well.
  for (QWidget* part : calAppuntamenti_->findChildren<QWidget*>()) part->installEventFilter(this);
  // A day picked with the mouse or the arrows replaces what was typed.
  connect(calAppuntamenti_, &QCalendarWidget::selectionChanged, this, [this] {
    // With selecting_ set, the change comes from showTyped selecting the typed day, and clearing
    // typed_ here would wipe the very date being typed; with nothing typed there is nothing to
    // clear.
    if (selecting_ || typed_.empty()) return;
    typed_.clear();
    showTyped();
  });

  lblDigitata_ = new QLabel(this);
  lblDigitata_->setObjectName("lblDigitata");
  lblDigitata_->setFont(fontOf(QStringLiteral("Verdana"), 9, true));
  lblDigitata_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDigitata_->setGeometry(133, 8, 110, 20);

  auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
  annulla->setObjectName("btnAnnulla");
  auto* importa = new QPushButton(QStringLiteral("Importa"), this);
  importa->setObjectName("btnImportaData");
  for (QPushButton* b : {annulla, importa}) {
    b->setFont(verdana);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
  }
  annulla->setGeometry(10, 254, 100, 30);
  importa->setGeometry(143, 254, 100, 30);
  lblMemory_ = hiddenLabel("lblMemory", QString(), this);
  setTabOrder(calAppuntamenti_, importa);
  setTabOrder(importa, annulla);

  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(importa, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
}

void TfrmCalendario::typeFirst(const QString& text) {
  // Only a single digit starts the typed date; a letter or '/' that opened the window is dropped,
  // and key 0 can never be read as Backspace.
  if (text.size() == 1 && text.at(0).isDigit()) typeKey(0, text);
}

bool TfrmCalendario::typeKey(int key, const QString& text) {
  // Backspace is always consumed, even with nothing left to erase, so the calendar never acts on
  // it; the label is redrawn only when erase reports a change.
  if (key == Qt::Key_Backspace) {
    if (typed_.erase()) showTyped();
    return true;
  }
  // Keys with no text (arrows, Page Up) or more than one character fail here and go on to the
  // calendar; the 0x7F bound keeps the cast to char exact, so a non-ASCII digit is refused.
  if (text.size() != 1 || text.at(0).unicode() > 0x7F) return false;
  const char c = static_cast<char>(text.at(0).unicode());
  if (c != '/' && (c < '0' || c > '9')) return false;
  if (typed_.type(c)) showTyped();
  return true;
}

void TfrmCalendario::showTyped() {
  lblDigitata_->setText(typed_.empty() ? QString() : QString::fromStdString(typed_.shown()));
  // While the typed text is not yet a whole day, for example "12/0", day() is empty and the
  // calendar keeps the day it had.
  const auto day = typed_.day();
  if (!day) return;
  // The selectionChanged signal runs its handler during setSelectedDate, so the flag must be set
  // around the call and cleared right after it.
  selecting_ = true;
  calAppuntamenti_->setSelectedDate(QDate(day->year, day->month, day->day));
  selecting_ = false;
}

bool TfrmCalendario::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Enter imports the day selected, unless a date is being typed that is no day yet.
    if (typed_.empty() || typed_.day()) btnImportaDataClick();
    return true;
  }
  // Ctrl and Alt combinations go to the calendar untouched, so a shortcut is never taken as a
  // typed digit.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QDialog::eventFilter(watched, event);
  // Keys that typeKey refuses fall through to the default filtering and reach the calendar.
  return typeKey(key->key(), key->text()) || QDialog::eventFilter(watched, event);
}

void TfrmCalendario::paintEvent(QPaintEvent*) { paintGradient(this, Qt::white, QColor(0x46, 0x82, 0xB4)); }

void TfrmCalendario::setTarget(CalendarTarget target) {
  target_ = target;
  lblMemory_->setText(qstr(calendarTargetName(target)));
}

void TfrmCalendario::btnImportaDataClick() {
  if (!target_) return;
  QLineEdit* target = nullptr;
  switch (*target_) {
    // Each target names the editor window and the field that receives the day.
    case CalendarTarget::DelegheData: target = findWindow<TfrmDeleghe>()->field("Data"); break;
    case CalendarTarget::CertificatiData: target = findWindow<TfrmCertificati>()->field("Data"); break;
    case CalendarTarget::CertificatiDataPresa: target = findWindow<TfrmCertificati>()->field("DataPresa"); break;
  }
  // A complete typed date is already the selected day, because showTyped selects it; accept then
  // closes the window.
  target->setText(calAppuntamenti_->selectedDate().toString(kDateFormat));
  accept();
}

}  // namespace carvetra
