/*
 * Builds a full-screen card editor from an EditorDescription and moves cards between its controls
 * and the archive. The constructor lays out the bar, the sections (two per grid row) and hidden
 * attachment labels, and registers every control with the hint line. Cards travel as Record
 * values: loadCard fills the controls from one, and cardOnScreen reads them back in the same field
 * order. shown_ holds the last snapshot that counts as unchanged, so isChanged can compare bytes.
 * Creating, moving and closing all go through mayLeaveCard. save checks required fields and dates
 * before calling saveCard, and asks once before overwriting a card that another workstation
 * changed.
 */
#include "gui/editors/editor_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "core/archive/archive_file.h"
#include "core/editors/card_dates.h"
#include "core/io/file.h"
#include "core/log/log.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_keys.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcalendario.h"
#include "gui/help/frmguida.h"
#include "gui/ui/access_message.h"
#include "gui/ui/hint_line.h"
#include "gui/ui/lock_wait.h"
#include "gui/ui/look.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/text_input.h"
#include "gui/ui/window_frame.h"
#include "gui/ui/windows.h"
#include "gui/ui/write_failure.h"

namespace carvetra {

namespace {

// Left and right padding inside a field, in pixels.
constexpr int kFieldPadding = 2;
// What a field needs beside its text: the padding, the border and the margin the line
// edit keeps on each side of its text.
constexpr int kFieldMargins = 2 * (kFieldPadding + 1 + 2) + 2;

// One style sheet for the whole card: the sections, and the fields alice blue with a
// sky-blue border, yellow while focused. Set once, it costs far less than per control.
// Fields of a known short width (dates, times, years, provinces, postcodes) keep it; the
// others share what their line leaves.
bool hasFixedWidth(const FieldDef& def) { return isCentredField(def) && def.capacity <= 10; }

// The three names fill %1 to %3, the padding fills %4 and the focus colour fills %5: with
// kFieldPadding at 2, fields get "padding: 1px 2px".
QString cardStyle() {
  return QStringLiteral(
             "#panMain { background-color: %1; }"
             "QFrame[sezione=\"true\"] { background-color: white; border-radius: 6px; }"
             "QLineEdit { background-color: %2; border: 1px solid %3; padding: 1px %4px; }"
             "QLineEdit:focus { background-color: %5; }")
      .arg(colour::kCard.name(), colour::kField.name(), colour::kFieldBorder.name())
      .arg(kFieldPadding)
      .arg(colour::kFocus.name());
}

// The bar's buttons and the small buttons beside fields: a picture on a light plate
// that lights up under the pointer; a wide button writes its name beside the picture,
// clear of the plate's edge.
const char* kButtonStyle =
    "QToolButton { background-color: #F4F8FC; border: 1px solid #9FB3C8; border-radius: 7px;"
    " padding: 1px; color: #1F3A5F; font: bold 8pt \"Verdana\"; }"
    "QToolButton[parola=\"true\"] { padding: 2px 8px 2px 5px; }"
    "QToolButton:hover { background-color: #FFFFFF; border-color: #1F3A5F; }"
    "QToolButton:pressed { background-color: #D6E0EA; }"
    "QToolButton[accanto=\"true\"] { background-color: #FFF4D6; padding: 1px; }";

constexpr int kBarButton = 40;  // the height of the bar's buttons, and the width of those without a name
// A 26-px picture leaves 7 px above and below it in the 40-px bar button.
constexpr int kBarPicture = 26;
// Side buttons are made 26 × 24 around this 18-px picture in buildField.
constexpr int kSidePicture = 18;
constexpr int kSectionPicture = 28;  // the height of the pictures beside the sections' titles

// The button takes no focus, so a click leaves the cursor in the field being edited, and Tab moves
// only between fields.
QToolButton* pictureButton(const QString& objectName, const QString& pictureName, int side, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(objectName);
  button->setIcon(QIcon(picture(pictureName, side)));
  button->setIconSize(QSize(side, side));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

EditorWindow::EditorWindow(const EditorDescription& description, QWidget* parent)
    : FullScreenWindow(QColor(0xB0, 0xC4, 0xDE), parent), description_(description) {
  // One style sheet on the panel reaches every field below it. WA_StyledBackground lets the
  // #panMain rule paint the background of a plain QWidget.
  panel()->setStyleSheet(cardStyle());
  panel()->setAttribute(Qt::WA_StyledBackground);
  auto* panInfo = textLabel(qstr(description.readyText), hintFont(), Qt::black, panel());
  panInfo->setObjectName("panInfo");
  panInfo->setGeometry(10, 666, 760, 24);
  // The hint line must exist before buildBar and buildSections, because both register hints and
  // backgrounds with it.
  hintLine_ = new HintLine(panInfo);
  buildBar();
  buildSections();
  // loadCard and cardOnScreen index these labels with a running counter over the Attachment
  // fields, so there must be a label for each such field, in field order.
  for (const char* name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
    attachments_.push_back(hiddenLabel(name, QString(), panel()));
  // Moving over the background, around the panel or on it, empties the hint line.
  hintLine_->addBackground(this);
  hintLine_->addBackground(panelScroller()->viewport());
  hintLine_->addBackground(panel());
  // panSchede exists only after buildSections, so it is registered last.
  hintLine_->addBackground(panel()->findChild<QWidget*>("panSchede"));
}

// Looks for the control's object name among the description's hints. On a match it registers the
// hint with the hint line and returns the text; with no match it returns an empty string, which
// leaves a tooltip empty.
QString EditorWindow::hintOf(QWidget* control) {
  for (const auto& hint : description_.hints)
    if (qstr(hint.control) == control->objectName()) {
      hintLine_->addHint(control, qstr(hint.text));
      return qstr(hint.text);
    }
  return {};
}

void EditorWindow::buildBar() {
  auto* bar = new QWidget(panel());
  bar->setObjectName("panBarra");
  bar->setGeometry(8, 6, 979, kBarButton);
  bar->setStyleSheet(kButtonStyle);
  hintLine_->addBackground(bar);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  for (const BarButton& place : description_.bar) {
    // The navigation stands apart from the buttons on either side of it.
    if (place.action == BarAction::Primo || place.action == BarAction::Esporta) row->addStretch();
    // The position slot is a label: it gets no action, key or hint, and its size is fixed at 56 ×
    // 40.
    if (place.action == BarAction::Posizione) {
      lblPosizione_ = new QLabel(bar);
      lblPosizione_->setObjectName(qstr(place.control));
      lblPosizione_->setAlignment(Qt::AlignCenter);
      lblPosizione_->setFont(fontOf(QStringLiteral("Verdana"), 11, true));
      lblPosizione_->setFixedSize(56, kBarButton);
      row->addWidget(lblPosizione_);
      continue;
    }
    QToolButton* button = pictureButton(qstr(place.control), qstr(place.picture), kBarPicture, bar);
    button->setFixedHeight(kBarButton);
    // Wide buttons size themselves to their word; every other button is a 40 × 40 square.
    if (place.wide) {
      button->setProperty("parola", true);
      button->setText(qstr(place.name));
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    } else {
      button->setFixedWidth(kBarButton);
    }
    const QString hint = qstr(place.hint);
    button->setToolTip(hint);
    hintLine_->addHint(button, hint);
    const BarAction action = place.action;
    connect(button, &QToolButton::clicked, this, [this, action] { runBarAction(action); });
    // The key presses the button itself, so that both always do the same.
    if (!place.key.empty()) {
      // PortableText reads the key as written in the description, such as "Ctrl+Home", whatever
      // the platform's own key names are.
      const QKeySequence key(qstr(place.key), QKeySequence::PortableText);
      // barKeys_ is what eventFilter checks to keep fields from swallowing these keys.
      barKeys_.push_back(key);
      auto* shortcut = new QShortcut(key, this);
      connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
    row->addWidget(button);
  }
}

void EditorWindow::runBarAction(BarAction action) {
  switch (action) {
    case BarAction::Nuovo:
      // A new card is started only after changes are saved or discarded; Cancel keeps the current
      // card.
      if (mayLeaveCard() && newCard()) {
        showFromStart();
        markUnchanged();
      }
      return;
    case BarAction::Salva: save(); return;
    case BarAction::Primo: move(Move::First); return;
    case BarAction::Indietro: move(Move::Previous); return;
    case BarAction::Avanti: move(Move::Next); return;
    case BarAction::Ultimo: move(Move::Last); return;
    case BarAction::Allega: openAttachments(); return;
    case BarAction::Esci: close(); return;
    // The position label has no click, so this case does nothing and only keeps the switch
    // complete.
    case BarAction::Posizione: return;
    case BarAction::Trova:
    case BarAction::Riepilogo:
    case BarAction::Importa:
    case BarAction::Anteprima:
    case BarAction::Stampa:
    case BarAction::Esporta:
    case BarAction::Numerazione:
    case BarAction::Guida: openWindow(action); return;
  }
}

void EditorWindow::runSideAction(const SideButton& side) {
  // The field's trimmed text is read up front, but only the e-mail, IBAN and card actions use it.
  const QString value = trimmedText(field(side.field)->text());
  switch (side.action) {
    case SideAction::ControllaCodice: checkTaxCode(side.field); return;
    case SideAction::ScriviEmail: openWithShell("\"mailto:" + value + "\""); return;
    case SideAction::ControllaIban: openCheck<TfrmIban>(this, value); return;
    case SideAction::ControllaCarta: openCheck<TfrmCarta>(this, value); return;
    case SideAction::CancellaConsegnatario: clearConsignee(); return;
  }
}

void EditorWindow::buildSections() {
  auto* area = new QWidget(panel());
  area->setObjectName("panSchede");
  area->setGeometry(8, 58, 979, 606);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  // Two sections side by side on each row, the last one across the whole width.
  const int count = static_cast<int>(description_.sections.size());
  for (int s = 0; s < count; ++s) {
    QFrame* frame = buildSection(description_.sections[static_cast<std::size_t>(s)], area);
    // With five sections, 0 and 1 fill row 0, 2 and 3 fill row 1, and the last (s = 4) goes to row
    // 2 across both columns. With four, the last (s = 3) goes to row 1 + 1 = 2, a row of its own.
    if (s == count - 1)
      grid->addWidget(frame, s / 2 + (s % 2), 0, 1, 2);
    else
      grid->addWidget(frame, s / 2, s % 2);
  }
  // An extra stretching row below the sections takes the spare height, so the sections keep their
  // natural heights at the top.
  grid->setRowStretch(grid->rowCount(), 1);

  const RecordLayout& rec = layout();
  QWidget* previous = nullptr;
  // Tab order follows the record's field order rather than the screen layout; attachment fields
  // have no control and are skipped.
  for (int f = 0; f < rec.fieldCount(); ++f) {
    QWidget* w = rec.field(f).kind == FieldKind::Text   ? static_cast<QWidget*>(textField(rec.field(f).name))
                 : rec.field(f).kind == FieldKind::Flag ? static_cast<QWidget*>(flag_)
                                                        : nullptr;
    if (!w) continue;
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
}

QFrame* EditorWindow::buildSection(const EditorSection& section, QWidget* area) {
  auto* frame = new QFrame(area);
  frame->setObjectName(qstr(section.name));
  frame->setProperty("sezione", true);
  auto* box = new QVBoxLayout(frame);
  box->setContentsMargins(6, 3, 6, 5);
  box->setSpacing(3);
  auto* heading = new QHBoxLayout;
  heading->addWidget(textLabel(qstr(section.title), sectionFont(), colour::kInk, frame));
  heading->addStretch();
  for (const SectionPicture& shown : description_.sectionPictures) {
    if (shown.section != section.name) continue;
    auto* image = new QLabel(frame);
    image->setObjectName("img" + qstr(section.name).mid(3));  // panVeicolo shows imgVeicolo
    image->setPixmap(pictureOfHeight(qstr(shown.picture), kSectionPicture));
    heading->addWidget(image);
  }
  box->addLayout(heading);

  const RecordLayout& rec = layout();
  // lineStarts names, in order, the fields that open a new line after the first line. The iterator
  // moves on by one each time a new line opens, so entries are matched one at a time.
  auto starts = section.lineStarts.begin();
  QHBoxLayout* line = nullptr;
  bool stretches = false;
  // A line made only of fixed-width fields gets a trailing stretch so they stay at the left; a
  // line with a stretching field fills the width by itself.
  const auto endLine = [&] {
    if (line && !stretches) line->addStretch();
  };
  // A section holds every field from first to last inclusive, in the layout's order.
  for (int f = rec.indexOf(section.first); f <= rec.indexOf(section.last); ++f) {
    const FieldDef& def = rec.field(f);
    const bool newLine = !line || (starts != section.lineStarts.end() && starts->view() == def.name);
    if (newLine) {
      if (line) ++starts;
      endLine();
      line = new QHBoxLayout;
      line->setSpacing(5);
      box->addLayout(line);
      stretches = false;
    }
    const bool fixed = def.kind == FieldKind::Flag || hasFixedWidth(def);
    // Stretch factor 0 keeps fixed fields at their own width, and stretching fields share the rest
    // equally. Bottom alignment lines a flag up with the edit boxes under their captions.
    line->addWidget(buildField(f, frame), fixed ? 0 : 1, Qt::AlignBottom);
    stretches = stretches || !fixed;
  }
  endLine();
  box->addStretch();
  hintLine_->addBackground(frame);
  return frame;
}

QWidget* EditorWindow::buildField(int index, QWidget* section) {
  const FieldDef& def = layout().field(index);
  const QString name = qstr(def.name);
  if (def.kind == FieldKind::Flag) {
    // flag_ points to the last Flag field built, and loadCard, cardOnScreen and clearCard use that
    // one checkbox for the Flag kind.
    flag_ = new QCheckBox(qstr(def.caption), section);
    flag_->setObjectName("chk" + name);
    flag_->setFont(fieldFont());
    flag_->setCursor(Qt::PointingHandCursor);
    hintOf(flag_);
    // The card's mark: a small flag between the box and its words.
    flag_->setIcon(QIcon(picture(QStringLiteral("bandierina"), 20)));
    flag_->setIconSize(QSize(20, 20));
    return flag_;
  }

  auto* cell = new QWidget(section);
  auto* v = new QVBoxLayout(cell);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  auto* caption = new QLabel(qstr(def.caption), cell);
  caption->setObjectName("titCampo" + name);
  caption->setFont(captionFont());
  v->addWidget(caption);

  auto* edit = new QLineEdit(cell);
  edit->setObjectName("txt" + name);
  wireField(edit, def);
  // Wide enough for the longest value of everyday use, with the field's own margins.
  const std::string_view typical = typicalValue(def);
  if (!typical.empty()) {
    // kFieldMargins adds 2 × (2 + 1 + 2) + 2 = 12 pixels, so a typical value 60 px wide gives a
    // width of 72.
    const int width = edit->fontMetrics().horizontalAdvance(qstr(typical)) + kFieldMargins;
    if (hasFixedWidth(def))
      edit->setFixedWidth(width);
    else
      edit->setMinimumWidth(width);
  }
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  // A fixed-width field sits at the left of its cell instead of floating in the spare space.
  row->addWidget(edit, 1, hasFixedWidth(def) ? Qt::AlignLeft : Qt::Alignment());
  for (const auto& side : description_.sideButtons) {
    if (side.field.view() != def.name) continue;
    QToolButton* button = pictureButton(qstr(side.control), qstr(side.picture), kSidePicture, cell);
    button->setProperty("accanto", true);
    button->setStyleSheet(kButtonStyle);
    button->setFixedSize(kSidePicture + 8, kSidePicture + 6);
    button->setToolTip(hintOf(button));
    connect(button, &QToolButton::clicked, this, [this, &side] { runSideAction(side); });
    row->addWidget(button, 0, Qt::AlignVCenter);
  }
  v->addLayout(row);
  return cell;
}

void EditorWindow::wireField(QLineEdit* edit, const FieldDef& def) {
  edit->setFont(fieldFont());
  edit->setMaxLength(def.capacity);
  acceptOnlyCp1252(edit);
  edit->setAlignment(isCentredField(def) ? Qt::AlignCenter : Qt::AlignLeft);
  // The window filters this edit's keys: eventFilter handles Enter, calendar fields and the card
  // field.
  edit->installEventFilter(this);
  // textFields_ keeps the build order, which is also the order enterRing follows.
  textFields_.push_back(edit);
  for (const auto& cal : description_.calendarFields) {
    if (cal.field.view() != def.name) continue;
    // A calendar field cannot be typed into; eventFilter opens the calendar for its keys instead.
    edit->setReadOnly(true);
    calendarModes_.insert(edit, cal.target);
  }
  hintOf(edit);
  // The field the credit-card check reads takes digits only.
  for (const auto& side : description_.sideButtons)
    if (side.action == SideAction::ControllaCarta && side.field.view() == def.name) cardField_ = edit;
  const Transform transform = def.transform;
  // Only what the user types is transformed: a stored card is shown as it was stored.
  if (transform != Transform::None)
    connect(edit, &QLineEdit::textEdited, this, [edit, transform] { retype(edit, transform); });
}

QLineEdit* EditorWindow::textField(std::string_view name) const {
  // The edit is found by the name "txt" plus the field name, as buildField set it; findChild gives
  // null when there is no such edit.
  return panel()->findChild<QLineEdit*>("txt" + qstr(name));
}

void EditorWindow::loadCard(const Record& card, std::int64_t index) {
  const RecordLayout& rec = layout();
  int attachment = 0;
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    const QString value = QString::fromStdString(card.text(f));
    switch (def.kind) {
      case FieldKind::Text: textField(def.name)->setText(value); break;
      case FieldKind::Flag:
        // Text that flagFromText does not recognise leaves the checkbox as it was.
        if (const auto ticked = flagFromText(card.text(f))) flag_->setChecked(*ticked);
        break;
      case FieldKind::Attachment: attachments_[attachment++]->setText(value); break;
    }
  }
  // Positions are shown one-based: archive index 0 is displayed as 1.
  setPosition(index + 1);
  stored_ = card;
  showFromStart();
  // The snapshot is taken after filling, so a freshly loaded card counts as unchanged.
  markUnchanged();
}

void EditorWindow::markUnchanged() { shown_ = cardOnScreen(); }

bool EditorWindow::isChanged() const {
  // Before the first snapshot, nothing counts as changed.
  if (!shown_) return false;
  const Record now = cardOnScreen();
  // The raw record bytes are compared over the whole layout size, so any difference in any field,
  // including the flag and the attachments, counts as a change.
  return std::memcmp(now.data(), shown_->data(), static_cast<std::size_t>(layout().size())) != 0;
}

bool EditorWindow::mayLeaveCard() {
  if (!isChanged()) return true;
  const auto answer = showMessage(this, MsgKind::Question, qstr(kUnsavedCard),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Yes leaves only if the save succeeds, No leaves without saving, and any other answer stays on
  // the card.
  if (answer == QMessageBox::Yes) return save();
  return answer == QMessageBox::No;
}

void EditorWindow::showFromStart() {
  // setText leaves the cursor at the end; moving it to 0 shows the start of long values.
  for (QLineEdit* edit : textFields_) edit->setCursorPosition(0);
}

Record EditorWindow::cardOnScreen() const {
  Record card(layout());
  const RecordLayout& rec = layout();
  int attachment = 0;
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    switch (def.kind) {
      case FieldKind::Text: card.setText(f, textField(def.name)->text().toStdString()); break;
      case FieldKind::Flag: card.setText(f, flag_->isChecked() ? kSi : kNo); break;
      case FieldKind::Attachment: card.setText(f, attachments_[attachment++]->text().toStdString()); break;
    }
  }
  return card;
}

void EditorWindow::clearCard() {
  const RecordLayout& rec = layout();
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    // Kept fields keep their text from one card to the next; every other text field, the flag and
    // the attachments are emptied.
    if (def.kind == FieldKind::Text && !isKeptField(def.name)) textField(def.name)->clear();
  }
  flag_->setChecked(false);
  for (QLabel* label : attachments_) label->clear();
  // Having no position also drops the stored copy, so the next save treats the card as new.
  setPosition(std::nullopt);
  field("Classe")->setFocus();
}

bool EditorWindow::newCard() {
  clearCard();
  field("Classe")->setFocus();
  return true;
}

void EditorWindow::clearConsignee() {
  const RecordLayout& rec = layout();
  // Clears every field from Consegnatario to DataScaCon in layout order. Each of them must be a
  // text field, because textField's result is used without a check.
  for (int f = rec.indexOf("Consegnatario"); f <= rec.indexOf("DataScaCon"); ++f) textField(rec.field(f).name)->clear();
  field("Consegnatario")->setFocus();
}

void EditorWindow::openAttachments() {
  runModal<TfrmAllegaCartella>(this, [this](TfrmAllegaCartella& window) {
    window.setCaller(description_.archive);
    window.loadFrom(this);
  });
}

void EditorWindow::openGuide(GuideTopic topic) {
  runModal<TfrmGuida>(this, [topic](TfrmGuida& guide) { guide.showTopic(topic); });
}

void EditorWindow::setPosition(std::optional<std::int64_t> position) {
  position_ = position;
  // A card with no position has no stored version for saveCard to compare against.
  if (!position) stored_.reset();
  lblPosizione_->setText(position ? QString::number(*position) : QString());
}

void EditorWindow::showAccessError() { showMessage(this, MsgKind::Critical, qstr(kAccessMessage)); }

std::optional<MoveOutcome> EditorWindow::plannedMove(Move move) {
  std::string error;
  // The archive is counted again on every move, so cards appended from elsewhere can be reached. A
  // negative count means the archive could not be read.
  const std::int64_t count = countCards(archivePath(), layout().size(), &error);
  if (count < 0) {
    logFailure("Scorri schede", error);
    showAccessError();
    return std::nullopt;
  }
  // The one-based position_ is passed on, with 0 standing for no card shown.
  return decideMove(move, position_.value_or(0), count);
}

void EditorWindow::move(Move move) {
  std::optional<MoveOutcome> planned = plannedMove(move);
  if (!planned) return;
  // Only a move that replaces the card asks about its changes. A save of a new card
  // gives it a position, from which the move then starts.
  if (planned->kind == MoveOutcome::Read && isChanged()) {
    const std::optional<std::int64_t> before = position_;
    if (!mayLeaveCard()) return;
    // The move is planned again only when saving moved the position, and it is dropped if that
    // second plan fails.
    if (position_ != before && !(planned = plannedMove(move))) return;
  }
  const MoveOutcome outcome = *planned;
  const std::string path = archivePath();
  std::string error;
  if (outcome.kind == MoveOutcome::Stay) return;
  if (outcome.kind == MoveOutcome::Empty) {
    if (outcome.clearPosition) setPosition(std::nullopt);
    showMessage(this, MsgKind::Information, qstr(kEmptyArchive));
    return;
  }
  Record card(layout());
  if (!readCard(path, outcome.index, card, &error)) {
    logFailure("Scorri schede", error);
    showAccessError();
    return;
  }
  loadCard(card, outcome.index);
}

SaveCheck EditorWindow::saveCheck(const Record&, std::optional<std::int64_t>) { return {}; }

bool EditorWindow::datesAccepted() {
  const RecordLayout& rec = layout();
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    if (def.kind != FieldKind::Text || def.shape != Shape::Date) continue;
    QLineEdit* edit = textField(def.name);
    const QString text = trimmedText(edit->text());
    const std::string bytes = text.toStdString();
    // Empty or misshapen text is left alone. Only text shaped like a date for which dayOf finds no
    // day is put to the user.
    if (!hasDateShape(bytes) || dayOf(bytes)) continue;
    QString caption = qstr(def.caption);
    // A trailing colon is dropped so the caption reads well inside the message.
    if (caption.endsWith(':')) caption.chop(1);
    // Old archives hold such dates: the clerk may keep one and still save the card.
    if (askYesNo(this, qstr(kImpossibleDate).arg(text, caption))) continue;
    edit->setFocus();
    // A refused date stops the save and puts the cursor in that field.
    return false;
  }
  return true;
}

bool EditorWindow::save() {
  // Required fields are checked in the description's order; the first one that is empty after
  // trimming is reported and focused.
  for (const auto& required : description_.required) {
    QLineEdit* edit = field(required.field);
    if (!trimmedText(edit->text()).isEmpty()) continue;
    showMessage(this, MsgKind::Warning, qstr(required.message));
    edit->setFocus();
    return false;
  }
  if (!datesAccepted()) return false;
  const Record card = cardOnScreen();
  // The archive index is the one-based position minus one; a card with no position goes to
  // saveCard with no index.
  const std::optional<std::int64_t> index = position_ ? std::optional(*position_ - 1) : std::nullopt;
  // Passing the stored copy lets saveCard see whether the card in the archive differs from what
  // was read, which shows up as Changed.
  const Record* loaded = index && stored_ ? &*stored_ : nullptr;
  std::string error;
  SaveOutcome outcome = saveCard(archivePath(), card, index, loaded, saveCheck(card, index), &error);
  // Another workstation saved this card meanwhile: the user decides whose version stays.
  if (outcome.kind == SaveOutcome::Changed) {
    if (!askYesNo(this, qstr(kChangedElsewhere))) return false;
    // The retry passes no stored copy, so the card on screen is written over the other version.
    outcome = saveCard(archivePath(), card, index, nullptr, saveCheck(card, index), &error);
  }
  switch (outcome.kind) {
    case SaveOutcome::Saved: showSaved(card, outcome.index, index.has_value()); return true;
    case SaveOutcome::Refused: saveRefused(); return false;
    // A Changed result from the retry is handled the same way as a failed write.
    case SaveOutcome::Changed:
    case SaveOutcome::Failed:
      logFailure("Salva scheda", error);
      // Nothing was written and the card stays on screen: the clerk retries.
      if (io::isLockBusy(error))
        showMessage(this, MsgKind::Warning, QString::fromUtf8(kArchiveBusy), QMessageBox::Ok);
      else
        showWriteFailure(this, error, MsgKind::Critical, qstr(kAccessMessage));
      return false;
  }
  return false;
}

void EditorWindow::showSaved(const Record& card, std::int64_t index, bool wasStored) {
  // The position actually written: another workstation may have appended meanwhile.
  setPosition(index + 1);
  stored_ = card;
  markUnchanged();
  showMessage(this, MsgKind::Information, qstr(wasStored ? description_.updatedMessage : description_.insertedMessage));
}

void EditorWindow::loadDefaults() {
  std::string cause;
  // A settings file that cannot be read is only logged; the fields keep what clearCard left in
  // them.
  const RememberedDefaults values = readDefaults(dataPath(qstr(kSettingsFile)), &cause);
  if (!cause.empty()) logFailure("Ricorda dati", cause);
  for (const auto& key : kDefaultKeys) {
    const auto value = values.find(key.field.view());
    // Remembered keys for fields this editor lacks are skipped, and so are fields with no
    // remembered value.
    if (QLineEdit* edit = field(key.field); edit && value != values.end())
      edit->setText(QString::fromStdString(value->second));
  }
}

void EditorWindow::storeDefaults() {
  RememberedDefaults values;
  for (const auto& key : kDefaultKeys)
    if (QLineEdit* edit = field(key.field)) values.emplace(key.field.view(), edit->text().toStdString());
  // When none of the remembered fields exists in this editor, nothing is written.
  if (values.empty()) return;
  // A settings file that cannot be written loses only what was typed since the
  // editor was opened; the editor still returns to the launcher.
  std::string error;
  if (!carvetra::storeDefaults(dataPath(qstr(kSettingsFile)), values, &error)) logFailure("Ricorda dati", error);
}

void EditorWindow::showEvent(QShowEvent* event) {
  FullScreenWindow::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window. Only a
  // show by the program starts a fresh card, so restoring keeps what was typed.
  if (event->spontaneous()) return;
  clearCard();
  // Defaults are loaded after clearing, so remembered values fill the cleared fields, and the
  // snapshot below then counts them as unchanged.
  loadDefaults();
  showFromStart();
  markUnchanged();
  field("Classe")->setFocus();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // A window that is not visible closes without asking about changes.
  if (isVisible() && !mayLeaveCard()) {
    event->ignore();
    return;
  }
  // Defaults are stored on every close that goes ahead, before the launcher window is brought
  // back.
  storeDefaults();
  FullScreenWindow::closeEvent(event);
  bringUp(sharedWindow(window_name::kAvvio));
}

void EditorWindow::openCalendar(QLineEdit* edit, const QString& typed) {
  const CalendarTarget target = calendarModes_.value(edit);
  runModal<TfrmCalendario>(this, [&](TfrmCalendario& calendar) {
    calendar.setTarget(target);
    // The key that opened the calendar is passed on, so the first keystroke is not lost.
    calendar.typeFirst(typed);
  });
  // Focus goes back to the field however the calendar was closed.
  edit->setFocus();
}

void EditorWindow::enterRing(QLineEdit* from) {
  const auto it = std::find(textFields_.begin(), textFields_.end(), from);
  if (it == textFields_.end()) return;
  // Enter on the last field wraps round to the first.
  const auto next = std::next(it) == textFields_.end() ? textFields_.begin() : std::next(it);
  (*next)->setFocus();
}

void EditorWindow::checkTaxCode(FieldName fieldName) {
  // A code of digits only is a partita IVA: the check window itself turns to that test.
  openTaxCodeCheck(this, trimmedText(field(fieldName)->text()));
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // A field keeps Ctrl+Home, Ctrl+End and the like for itself; in an editor they are
      // the bar's keys, so the field is told to let them pass.
      const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
      if (std::find(barKeys_.begin(), barKeys_.end(), pressed) != barKeys_.end()) return true;
      break;
    }
    case QEvent::KeyPress: {
      auto* edit = qobject_cast<QLineEdit*>(watched);
      if (!edit) break;
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (calendarModes_.contains(edit)) {
        switch (key->key()) {
          case Qt::Key_Backspace:
          // Backspace and Delete empty a calendar field at once, since it cannot be edited by
          // typing.
          case Qt::Key_Delete: edit->clear(); return true;
          case Qt::Key_Shift:
          case Qt::Key_Control:
          case Qt::Key_Alt:
          case Qt::Key_Meta:
          // A bare modifier must not open the calendar; the key pressed together with it will.
          case Qt::Key_AltGr: return false;
          // Every other key, Enter included, opens the calendar, with the key's text as its first
          // typed input.
          default: openCalendar(edit, key->text()); return true;
        }
      }
      if (enter) {
        enterRing(edit);
        return true;
      }
      // Keys in the card field go to rejectedByDigitFilter, and a true result swallows the key.
      if (edit == cardField_) return rejectedByDigitFilter(*key);
      break;
    }
    default: break;
  }
  return FullScreenWindow::eventFilter(watched, event);
}

}  // namespace carvetra
