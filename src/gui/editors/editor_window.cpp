#include "gui/editors/editor_window.h"

#include <QCheckBox>
#include <algorithm>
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

#include "core/archive/access_message.h"
#include "core/archive/archive_file.h"
#include "core/archive/settings.h"
#include "core/log/log.h"
#include "core/settings/settings_file.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcalendario.h"
#include "gui/help/frmguida.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/text_input.h"
#include "gui/ui/windows.h"

namespace carvetra {

namespace {

// One style sheet for the whole card: the sections, and the fields alice blue with a
// sky-blue border, yellow while focused. Set once, it costs far less than per control.
const char* kCardStyle =
    "#panMain { background-color: #D6E0EA; }"
    "QFrame[sezione=\"true\"] { background-color: white; border-radius: 6px; }"
    "QLineEdit { background-color: #F0F8FF; border: 1px solid #87CEEB; padding: 1px 3px; }"
    "QLineEdit:focus { background-color: #FFFF00; }";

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
constexpr int kBarPicture = 26;
constexpr int kSidePicture = 18;
constexpr int kSectionPicture = 28;  // the height of the pictures beside the sections' titles

QToolButton* pictureButton(const QString& objectName, const QString& pictureName, int side, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(objectName);
  button->setIcon(QIcon(picture(pictureName, side)));
  button->setIconSize(QSize(side, side));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// Width of a field in twelfths of a half-width section, from its capacity.
int spanOf(const FieldDef& def) {
  if (def.kind == FieldKind::Flag) return 4;
  if (def.capacity <= 5) return 1;
  if (def.capacity <= 10) return 2;
  if (def.capacity <= 30) return 3;
  if (def.capacity <= 50) return 4;
  if (def.capacity <= 120) return 8;
  return 12;
}

bool isFullWidth(const EditorSection& s, const EditorDescription& d) {
  return &s == &d.sections.back();
}

}  // namespace

EditorWindow::EditorWindow(const EditorDescription& description, QWidget* parent)
    : FullScreenWindow(QColor(0xB0, 0xC4, 0xDE), parent), description_(description) {
  panel()->setStyleSheet(kCardStyle);
  panel()->setAttribute(Qt::WA_StyledBackground);
  buildBar();
  buildSections();
  panInfo_ = new QLabel(qstr(description.readyText), panel());
  panInfo_->setObjectName("panInfo");
  QFont info("Verdana");
  info.setPixelSize(12);
  panInfo_->setFont(info);
  panInfo_->setGeometry(10, 668, 760, 20);
  for (const char* name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
    attachments_.push_back(hiddenLabel(name, QString(), panel()));
  // Moving over the background empties the hint line.
  panel()->setMouseTracking(true);
  panel()->installEventFilter(this);
}

void EditorWindow::buildBar() {
  auto* bar = new QWidget(panel());
  bar->setObjectName("panBarra");
  bar->setGeometry(8, 6, 979, kBarButton);
  bar->setStyleSheet(kButtonStyle);
  bar->setMouseTracking(true);
  bar->installEventFilter(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  for (const BarButton& place : description_.bar) {
    // The navigation stands apart from the buttons on either side of it.
    if (place.action == BarAction::Primo || place.action == BarAction::Esporta) row->addStretch();
    if (place.action == BarAction::Posizione) {
      lblPosizione_ = new QLabel(bar);
      lblPosizione_->setObjectName(qstr(place.control));
      lblPosizione_->setAlignment(Qt::AlignCenter);
      QFont bold("Verdana");
      bold.setPixelSize(14);
      bold.setBold(true);
      lblPosizione_->setFont(bold);
      lblPosizione_->setFixedSize(56, kBarButton);
      row->addWidget(lblPosizione_);
      continue;
    }
    QToolButton* button = pictureButton(qstr(place.control), qstr(place.picture), kBarPicture, bar);
    button->setFixedHeight(kBarButton);
    if (place.wide) {
      button->setProperty("parola", true);
      button->setText(qstr(place.name));
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    } else {
      button->setFixedWidth(kBarButton);
    }
    const QString hint = qstr(place.hint);
    button->setToolTip(hint);
    hints_.insert(button, hint);
    button->installEventFilter(this);
    const BarAction action = place.action;
    connect(button, &QToolButton::clicked, this, [this, action] { runBarAction(action); });
    // The key presses the button itself, so that both always do the same.
    if (!place.key.empty()) {
      const QKeySequence key(qstr(place.key), QKeySequence::PortableText);
      barKeys_.push_back(key);
      auto* shortcut = new QShortcut(key, this);
      connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
    row->addWidget(button);
  }
}

void EditorWindow::runBarAction(BarAction action) {
  switch (action) {
    case BarAction::Nuovo: newCard(); return;
    case BarAction::Salva: save(); return;
    case BarAction::Primo: move(Move::First); return;
    case BarAction::Indietro: move(Move::Previous); return;
    case BarAction::Avanti: move(Move::Next); return;
    case BarAction::Ultimo: move(Move::Last); return;
    case BarAction::Allega: openAttachments(); return;
    case BarAction::Esci: close(); return;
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
  const QString value = trimmedText(field(side.field)->text());
  switch (side.action) {
    case SideAction::ControllaCodice: checkTaxCode(side.field); return;
    case SideAction::ScriviEmail: openWithShell("\"mailto:" + value + "\""); return;
    case SideAction::ControllaIban: TfrmIban::openCheck(this, value); return;
    case SideAction::ControllaCarta: TfrmCarta::openCheck(this, value); return;
    case SideAction::CancellaConsegnatario: clearConsignee(); return;
  }
}

void EditorWindow::buildSections() {
  auto* area = new QWidget(panel());
  area->setObjectName("panSchede");
  area->setGeometry(8, 60, 979, 602);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->setSpacing(6);
  right->setSpacing(6);
  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  const RecordLayout& rec = layout();
  const int count = static_cast<int>(description_.sections.size());
  for (int s = 0; s < count; ++s) {
    const EditorSection& section = description_.sections[s];
    auto* frame = new QFrame(area);
    frame->setObjectName(qstr(section.name));
    frame->setProperty("sezione", true);
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(8, 4, 8, 6);
    box->setSpacing(2);
    auto* title = new QLabel(qstr(section.title), frame);
    QFont titleFont("Verdana");
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    title->setFont(titleFont);
    QPalette ink = title->palette();
    ink.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x5F));
    title->setPalette(ink);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title);
    heading->addStretch();
    for (const SectionPicture& shown : description_.sectionPictures) {
      if (shown.section != section.name) continue;
      auto* image = new QLabel(frame);
      image->setObjectName("img" + qstr(section.name).mid(3));  // panVeicolo shows imgVeicolo
      image->setPixmap(pictureOfHeight(qstr(shown.picture), kSectionPicture));
      heading->addWidget(image);
    }
    box->addLayout(heading);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(2);
    const bool full = isFullWidth(section, description_);
    const int units = full ? 24 : 12;
    for (int c = 0; c < units; ++c) fields->setColumnStretch(c, 1);
    int row = 0, col = 0;
    for (int f = rec.indexOf(section.first); f <= rec.indexOf(section.last); ++f) {
      const int span = spanOf(rec.field(f));
      if (col + span > units) {
        ++row;
        col = 0;
      }
      fields->addWidget(buildField(f, frame), row, col, 1, span);
      col += span;
    }
    box->addLayout(fields);
    box->addStretch();
    // The last section spans the width; the others fill the two columns in turn.
    if (full) grid->addWidget(frame, 1, 0, 1, 2);
    else (s % 2 == 0 ? left : right)->addWidget(frame);
  }
  left->addStretch();
  right->addStretch();
  grid->setRowStretch(2, 1);
  setTabOrder(textFields_.front(), textFields_.front());
  QWidget* previous = nullptr;
  for (int f = 0; f < rec.fieldCount(); ++f) {
    QWidget* w = rec.field(f).kind == FieldKind::Text ? static_cast<QWidget*>(textField(rec.field(f).name))
                 : rec.field(f).kind == FieldKind::Flag ? static_cast<QWidget*>(flag_)
                                                        : nullptr;
    if (!w) continue;
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
}

QWidget* EditorWindow::buildField(int index, QWidget* section) {
  const FieldDef& def = layout().field(index);
  const QString name = qstr(def.name);
  if (def.kind == FieldKind::Flag) {
    flag_ = new QCheckBox(qstr(def.caption), section);
    flag_->setObjectName("chk" + name);
    QFont f("Verdana");
    f.setPixelSize(12);
    f.setBold(true);
    flag_->setFont(f);
    flag_->setCursor(Qt::PointingHandCursor);
    flag_->installEventFilter(this);
    for (const auto& hint : description_.hints)
      if (qstr(hint.control) == flag_->objectName()) hints_.insert(flag_, qstr(hint.text));
    // The card's mark: a small flag beside its check box.
    auto* marked = new QWidget(section);
    auto* line = new QHBoxLayout(marked);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* image = new QLabel(marked);
    image->setObjectName("img" + name);
    image->setPixmap(picture(QStringLiteral("bandierina"), 20));
    line->addWidget(image);
    flag_->setParent(marked);
    line->addWidget(flag_, 1);
    return marked;
  }

  auto* cell = new QWidget(section);
  auto* v = new QVBoxLayout(cell);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  auto* caption = new QLabel(qstr(def.caption), cell);
  caption->setObjectName("titCampo" + name);
  QFont captionFont("Verdana");
  captionFont.setPixelSize(11);
  caption->setFont(captionFont);
  v->addWidget(caption);

  auto* edit = new QLineEdit(cell);
  edit->setObjectName("txt" + name);
  wireField(edit, def);
  auto* line = new QHBoxLayout;
  line->setSpacing(2);
  line->addWidget(edit, 1);
  for (const auto& side : description_.sideButtons) {
    if (side.field.view() != def.name) continue;
    const QString control = qstr(side.control);
    QToolButton* button = pictureButton(control, qstr(side.picture), kSidePicture, cell);
    button->setProperty("accanto", true);
    button->setStyleSheet(kButtonStyle);
    button->setFixedSize(kSidePicture + 8, kSidePicture + 6);
    button->installEventFilter(this);
    for (const auto& hint : description_.hints)
      if (qstr(hint.control) == control) {
        hints_.insert(button, qstr(hint.text));
        button->setToolTip(qstr(hint.text));
      }
    connect(button, &QToolButton::clicked, this, [this, &side] { runSideAction(side); });
    line->addWidget(button);
  }
  v->addLayout(line);
  return cell;
}

void EditorWindow::wireField(QLineEdit* edit, const FieldDef& def) {
  QFont font("Verdana");
  font.setPixelSize(12);
  font.setBold(true);
  edit->setFont(font);
  edit->setMaxLength(def.capacity);
  acceptOnlyCp1252(edit);
  edit->setAlignment(isCentredField(def.name) ? Qt::AlignCenter : Qt::AlignLeft);
  edit->installEventFilter(this);
  textFields_.push_back(edit);
  for (const auto& cal : description_.calendarFields) {
    if (cal.field.view() != def.name) continue;
    edit->setReadOnly(true);
    calendarModes_.insert(edit, qstr(cal.mode));
  }
  for (const auto& hint : description_.hints)
    if (qstr(hint.control) == edit->objectName()) hints_.insert(edit, qstr(hint.text));
  if (def.name == "Carta") cardField_ = edit;
  const Transform transform = def.transform;
  // Only what the user types is transformed: a stored card is shown as it was stored.
  if (transform != Transform::None)
    connect(edit, &QLineEdit::textEdited, this, [edit, transform] { retype(edit, transform); });
}

QLineEdit* EditorWindow::textField(std::string_view name) const {
  return panel()->findChild<QLineEdit*>("txt" + qstr(name));
}

void EditorWindow::loadCard(const Record& card, std::int64_t index) {
  const RecordLayout& rec = layout();
  int attachment = 0;
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    const QString value = QString::fromStdString(card.text(f));
    switch (def.kind) {
      case FieldKind::Text:
        textField(def.name)->setText(value);
        break;
      case FieldKind::Flag:
        if (const auto ticked = flagFromText(card.text(f))) flag_->setChecked(*ticked);
        break;
      case FieldKind::Attachment:
        attachments_[attachment++]->setText(value);
        break;
    }
  }
  setPosition(index + 1);
  stored_ = card;
}

Record EditorWindow::cardOnScreen() const {
  Record card(layout());
  const RecordLayout& rec = layout();
  int attachment = 0;
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    switch (def.kind) {
      case FieldKind::Text:
        card.setText(f, textField(def.name)->text().toStdString());
        break;
      case FieldKind::Flag:
        card.setText(f, flag_->isChecked() ? kSi : kNo);
        break;
      case FieldKind::Attachment:
        card.setText(f, attachments_[attachment++]->text().toStdString());
        break;
    }
  }
  return card;
}

void EditorWindow::clearCard() {
  const RecordLayout& rec = layout();
  for (int f = 0; f < rec.fieldCount(); ++f) {
    const FieldDef& def = rec.field(f);
    if (def.kind == FieldKind::Text && !isKeptField(def.name)) textField(def.name)->clear();
  }
  flag_->setChecked(false);
  for (QLabel* label : attachments_) label->clear();
  setPosition(std::nullopt);
  field("Classe")->setFocus();
}

void EditorWindow::newCard() {
  clearCard();
  field("Classe")->setFocus();
}

void EditorWindow::clearConsignee() {
  const RecordLayout& rec = layout();
  for (int f = rec.indexOf("Consegnatario"); f <= rec.indexOf("DataScaCon"); ++f) textField(rec.field(f).name)->clear();
  field("Consegnatario")->setFocus();
}

void EditorWindow::openAttachments() {
  runModal<TfrmAllegaCartella>(this, [this](TfrmAllegaCartella& window) {
    window.setMode(qstr(description_.mode));
    window.loadFrom(this);
  });
}

void EditorWindow::openGuide(GuideTopic topic) {
  runModal<TfrmGuida>(this, [topic](TfrmGuida& guide) { guide.showTopic(topic); });
}

void EditorWindow::setPosition(std::optional<std::int64_t> position) {
  position_ = position;
  if (!position) stored_.reset();
  lblPosizione_->setText(position ? QString::number(*position) : QString());
}

void EditorWindow::showAccessError() { showMessage(this, MsgKind::Critical, qstr(kAccessMessage)); }

void EditorWindow::handOver(QWidget* window, const char* label, const QString& text) {
  if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(label))) l->setText(text);
}

void EditorWindow::move(Move move) {
  const std::string path = archivePath();
  std::string error;
  const std::int64_t count = countCards(path, layout().size(), &error);
  if (count < 0) {
    logFailure("Scorri schede", error);
    showAccessError();
    return;
  }
  const MoveOutcome outcome = decideMove(move, position_.value_or(0), count);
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

void EditorWindow::save() {
  for (const auto& required : description_.required) {
    QLineEdit* edit = field(required.field);
    if (!trimmedText(edit->text()).isEmpty()) continue;
    showMessage(this, MsgKind::Warning, qstr(required.message));
    edit->setFocus();
    return;
  }
  const Record card = cardOnScreen();
  const std::optional<std::int64_t> index = position_ ? std::optional(*position_ - 1) : std::nullopt;
  const Record* loaded = index && stored_ ? &*stored_ : nullptr;
  std::string error;
  SaveOutcome outcome = saveCard(archivePath(), card, index, loaded, saveCheck(card, index), &error);
  // Another workstation saved this card meanwhile: the user decides whose version stays.
  if (outcome.kind == SaveOutcome::Changed) {
    if (!askYesNo(this, qstr(kChangedElsewhere))) return;
    outcome = saveCard(archivePath(), card, index, nullptr, saveCheck(card, index), &error);
  }
  switch (outcome.kind) {
    case SaveOutcome::Saved:
      showSaved(card, outcome.index, index.has_value());
      return;
    case SaveOutcome::Refused:
      saveRefused();
      return;
    case SaveOutcome::Changed:
    case SaveOutcome::Failed:
      logFailure("Salva scheda", error);
      showAccessError();
      return;
  }
}

void EditorWindow::showSaved(const Record& card, std::int64_t index, bool wasStored) {
  // The position actually written: another workstation may have appended meanwhile.
  setPosition(index + 1);
  stored_ = card;
  showMessage(this, MsgKind::Information, qstr(wasStored ? description_.updatedMessage : description_.insertedMessage));
}

void EditorWindow::loadDefaults() {
  const RememberedDefaults values = readDefaults(dataPath(qstr(kSettingsFile)));
  for (const auto& key : kDefaultKeys) {
    const auto value = values.find(key.field.view());
    if (QLineEdit* edit = field(key.field); edit && value != values.end())
      edit->setText(QString::fromStdString(value->second));
  }
}

void EditorWindow::storeDefaults() {
  RememberedDefaults values;
  for (const auto& key : kDefaultKeys)
    if (QLineEdit* edit = field(key.field)) values.emplace(key.field.view(), edit->text().toStdString());
  if (values.empty()) return;
  // A settings file that cannot be written loses only what was typed since the
  // editor was opened; the editor still returns to the launcher.
  std::string error;
  if (!carvetra::storeDefaults(dataPath(qstr(kSettingsFile)), values, &error)) logFailure("Ricorda dati", error);
}

void EditorWindow::showEvent(QShowEvent* event) {
  FullScreenWindow::showEvent(event);
  if (event->spontaneous()) return;
  clearCard();
  loadDefaults();
  field("Classe")->setFocus();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  storeDefaults();
  FullScreenWindow::closeEvent(event);
  bringUp(sharedWindow(window_name::kAvvio));
}

void EditorWindow::openCalendar(QLineEdit* edit) {
  const QString mode = calendarModes_.value(edit);
  runModal<TfrmCalendario>(this, [&](TfrmCalendario& calendar) { handOver(&calendar, "lblMemory", mode); });
  edit->setFocus();
}

void EditorWindow::enterRing(QLineEdit* from) {
  const auto it = std::find(textFields_.begin(), textFields_.end(), from);
  if (it == textFields_.end()) return;
  const auto next = std::next(it) == textFields_.end() ? textFields_.begin() : std::next(it);
  (*next)->setFocus();
}

void EditorWindow::checkTaxCode(FieldName fieldName) {
  // A code of digits only is a partita IVA: the check window itself turns to that test.
  TfrmCodFisc::openCheck(this, trimmedText(field(fieldName)->text()));
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      if (hints_.contains(watched)) panInfo_->setText(hints_.value(watched));
      break;
    case QEvent::MouseMove: {
      // The background, a caption or a gap empties the line; a button or a check box passes
      // the pointer's moves on to its bar or section too, and its own hint stays.
      auto* area = qobject_cast<QWidget*>(watched);
      if (!area || (area != panel() && !area->objectName().startsWith("pan"))) break;
      QWidget* under = area->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      while (under && under != area && !hints_.contains(under)) under = under->parentWidget();
      if (!under || under == area) panInfo_->clear();
      break;
    }
    case QEvent::ShortcutOverride: {
      // A field keeps Ctrl+Home, Ctrl+End and the like for itself; in an editor they are
      // the bar's keys, so the field is told to let them pass.
      const auto* key = static_cast<QKeyEvent*>(event);
      const QKeySequence pressed(key->keyCombination());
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
          case Qt::Key_Delete:
            edit->clear();
            return true;
          case Qt::Key_Shift:
          case Qt::Key_Control:
          case Qt::Key_Alt:
          case Qt::Key_Meta:
          case Qt::Key_AltGr:
            return false;
          default:
            openCalendar(edit);
            return true;
        }
      }
      if (enter) {
        enterRing(edit);
        return true;
      }
      if (edit == cardField_) return rejectedByDigitFilter(*key);
      break;
    }
    default:
      break;
  }
  return FullScreenWindow::eventFilter(watched, event);
}

}  // namespace carvetra
