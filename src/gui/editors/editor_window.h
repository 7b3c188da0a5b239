#pragma once
// The card editor that the three archives share: the button bar, the fields of one card
// built from the record's table, navigation, New, Save, hints, focus colours, the Enter
// ring and the remembered defaults. Each editor adds only what is its own.
#include <QHash>
#include <QKeySequence>
#include <QString>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/guide.h"
#include "core/archive/card_save.h"
#include "core/archive/record.h"
#include "core/editors/editor_descriptions.h"
#include "core/editors/editor_logic.h"
#include "gui/search/editor_link.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QToolButton;

namespace carvetra {

class HintLine;

class EditorWindow : public FullScreenWindow, public CardEditor {
  Q_OBJECT
 public:
  EditorWindow(const EditorDescription& description, QWidget* parent = nullptr);

  const EditorDescription& description() const { return description_; }
  const RecordLayout& layout() const { return description_.layout; }
  QWidget* editorWindow() override { return this; }

  // The text field of a field of this editor's record; code that knows which editor it
  // has asks through RecordEditor::field, which the build checks.
  QLineEdit* field(FieldName name) const { return textField(name.view()); }
  void loadCard(const Record& card, std::int64_t index) override;
  bool mayLeaveCard() override;
  // The card as the controls hold it.
  Record cardOnScreen() const;
  // Whether the card on screen differs from the card as it was loaded, last saved or
  // prepared by New: its fields, its check box or its attachments.
  bool isChanged() const;
  // The 1-based position of the card on screen in its archive; nothing for a new card.
  std::optional<std::int64_t> position() const { return position_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Empties the card but for the fields New keeps, and focuses the first vehicle field.
  void clearCard();
  // New: clears the card and fills what the editor proposes; false when it could not and
  // the screen is as it was.
  virtual bool newCard();
  // Opens the window of a bar button that the editor handles itself: the search, the
  // pending list, the import, the preview, the print, the export, the numbering and the guide.
  virtual void openWindow(BarAction action) = 0;
  void showAccessError();
  // Empties the delegate's or consignee's fields and focuses the first of them.
  void clearConsignee();
  // Opens a window for one use; a search also learns which editor opens it.
  template <class T>
  void openModal() {
    runModal<T>(this);
  }
  template <class T>
  void openModal(Archive caller) {
    runModal<T>(this, [caller](T& window) { window.setCaller(caller); });
  }
  void openGuide(GuideTopic topic);
  // The attachment window, with this editor's mode and its six attachment labels.
  void openAttachments();
  void setPosition(std::optional<std::int64_t> position);
  // Save's check of the card under the append lock; none by default.
  virtual SaveCheck saveCheck(const Record& card, std::optional<std::int64_t> index);
  // Tells the user why the check refused the card.
  virtual void saveRefused() {}
  // The codice fiscale buttons: all digits opens the partita IVA check.
  void checkTaxCode(FieldName fieldName);

 private:
  // The text field of a field named in the record's own table.
  QLineEdit* textField(std::string_view name) const;
  void buildBar();
  void runBarAction(BarAction action);
  void runSideAction(const SideButton& side);
  void buildSections();
  QFrame* buildSection(const EditorSection& section, QWidget* area);
  QWidget* buildField(int index, QWidget* section);
  // The control's hint from the description, now shown on the hint line; empty if none.
  QString hintOf(QWidget* control);
  void wireField(QLineEdit* edit, const FieldDef& def);
  // The move from the card shown, given the archive's count now; nothing when the
  // archive cannot be read (the user has been told).
  std::optional<MoveOutcome> plannedMove(Move move);
  void move(Move move);
  // Save: true when the card was written.
  bool save();
  // Questions a date field that holds no day of the calendar; false when the user
  // keeps the card from being saved.
  bool datesAccepted();
  // The card on screen becomes the one that later changes are measured against.
  void markUnchanged();
  // Each field shows the start of its text, as a clerk reads it.
  void showFromStart();
  void showSaved(const Record& card, std::int64_t index, bool wasStored);
  void loadDefaults();
  void storeDefaults();
  // Opens the calendar for a date field; the text of the key that opened it starts a
  // date typed there.
  void openCalendar(QLineEdit* edit, const QString& typed);
  void enterRing(QLineEdit* from);

  const EditorDescription& description_;
  std::vector<QLineEdit*> textFields_;  // in tab order
  QHash<QObject*, CalendarTarget> calendarModes_;
  std::vector<QKeySequence> barKeys_;  // the keys of the bar's buttons
  QCheckBox* flag_ = nullptr;
  QLabel* lblPosizione_ = nullptr;  // shows position_
  std::optional<std::int64_t> position_;
  // The stored card as it was loaded or last saved: Save compares it with the card
  // stored now to find another workstation's changes.
  std::optional<Record> stored_;
  // The card as loaded, last saved or prepared by New: what isChanged compares with.
  std::optional<Record> shown_;
  HintLine* hintLine_ = nullptr;      // panInfo
  std::vector<QLabel*> attachments_;  // lblFile01..03, lblDesc01..03
  QLineEdit* cardField_ = nullptr;    // the credit card number: digits only
};

// An editor of one record: its field() takes only a name of that record, so that a field
// of another record, for which the screen has no control, does not compile.
template <const RecordLayout& Layout>
class RecordEditor : public EditorWindow {
 public:
  using Field = FieldOf<Layout>;
  using EditorWindow::EditorWindow;

  QLineEdit* field(Field name) const { return EditorWindow::field(name.name()); }
  // A name held in a FieldName, taken from a table that is checked beside it; a literal
  // never comes this way.
  template <std::same_as<FieldName> Name>
  QLineEdit* field(Name name) const {
    return EditorWindow::field(name);
  }
};

}  // namespace carvetra
