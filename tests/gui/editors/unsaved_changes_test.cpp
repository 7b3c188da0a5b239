// The question before an editor replaces or leaves a card with unsaved changes, over the
// three editors and every way of leaving a card.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/archive/archive_file.h"
#include "core/editors/editor_logic.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/windows.h"
#include "support/cards.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

// How the clerk leaves the card on screen.
enum class Leave { Primo, Indietro, Avanti, Ultimo, KeyAvanti, KeyPrimo, Nuovo, Esci, CloseBox, Trova, Riepilogo };
// What the clerk changed on the card before leaving it.
enum class Change { None, Typed, Flag, Attachment, RequiredEmptied };

// Drives each of the three editors through every way of leaving a card, after each kind of change,
// and checks whether the unsaved-changes question appears, whether the card is left and what the
// archive then holds. Each scenario rewrites the two-card archive with writeCards, reopens the
// editor with showCard, applies change, queues the scripted answer in answers, calls leave, then
// reads the card back with stored and judges it with holds. Modal windows are driven through
// onModal, which must be queued before the click that opens them. SetUp swaps the attachment file
// dialog for one returning a scan in a separate temporary folder, and TearDown restores it.
struct EditorCase {
  const char* name;
  std::function<EditorWindow*()> editor;
  std::string file;
  const RecordLayout& layout;
  FieldName flag;
  std::string_view flagValue;  // the value that puts a card on the editor's pending list
  const char* pendingButton;
};

// from is 2 for the ways that go back, so there is a card before it, and 1 for the ways that go
// forward; after is "" for Nuovo, whose new card shows an empty position.
struct LeaveCase {
  Leave leave;
  int from;           // the position of the card shown before leaving it
  const char* after;  // the position shown once the card was left; nullptr: the editor closed
};

// The test pairs each row with a change kind by its index modulo 3, so every way of leaving meets
// one of the three changes.
const LeaveCase kLeaves[] = {
    {Leave::Primo, 2, "1"},        {Leave::Indietro, 2, "1"}, {Leave::Avanti, 1, "2"},    {Leave::Ultimo, 1, "2"},
    {Leave::KeyAvanti, 1, "2"},    {Leave::KeyPrimo, 2, "1"}, {Leave::Nuovo, 1, ""},      {Leave::Esci, 1, nullptr},
    {Leave::CloseBox, 1, nullptr}, {Leave::Trova, 1, "2"},    {Leave::Riepilogo, 1, "2"},
};

class UnsavedChangesTest : public test::GuiFixture {
 protected:
  // The scan file exists before any Attachment change, so the replaced chooser always returns a
  // real file.
  void SetUp() override {
    GuiFixture::SetUp();
    startProgram();
    source.emplace();
    test::writeBytes(source->file("verbale.pdf"), "scan");
    attachmentFileChooser() = [this](QFileDialog&) { return QString::fromStdString(source->file("verbale.pdf")); };
  }
  // Resetting the chooser and the remembered folder keeps later tests from inheriting this
  // fixture's attachment state.
  void TearDown() override {
    attachmentFileChooser() = nullptr;
    forgetAttachmentFolder();
    GuiFixture::TearDown();
  }

  // flagValue differs per editor (kSi for vehicles, kNo for the others), and the certificates
  // lambda points the editor at 2021.pra on each fetch, matching its file.
  std::vector<EditorCase> editors() {
    return {
        {"veicoli", [] { return findWindow<TfrmVeicoli>(); }, "Veicoli.pro", veicoloLayout(), "Ricontatta", kSi,
         "cmdRicontatta"},
        {"deleghe", [] { return findWindow<TfrmDeleghe>(); }, "Deleghe.pro", delegaLayout(), "Firmata", kNo,
         "cmdNonFirmate"},
        {"certificati",
         [this] {
           auto* editor = findWindow<TfrmCertificati>();
           editor->setArchivePath(QString::fromStdString(dir.file("2021.pra")));
           return editor;
         },
         "2021.pra", certificatoLayout(), "Cancellato", kNo, "cmdNonConsegnati"},
    };
  }

  // Two cards that Save accepts as they are: every required field filled, the dates
  // real days, the certificate numbers their own.
  void writeCards(const EditorCase& e) {
    // Date fields get a real day and other texts "Valore"; each card also gets its own Targa and
    // NumCert ("1/2021", "2/2021"), and both carry the flag value, so both stand on the pending
    // list that Riepilogo picks from.
    std::vector<Record> cards;
    for (int n = 1; n <= 2; ++n) {
      Record r(e.layout);
      for (const FieldDef& def : e.layout.fields()) {
        if (def.kind != FieldKind::Text) continue;
        r.setText(FieldName::of(def), def.shape == Shape::Date ? "05/03/2021" : "Valore");
      }
      r.setText("Targa", n == 1 ? "AA111AA" : "BB222BB");
      if (e.layout.has("NumCert")) r.setText("NumCert", std::to_string(n) + "/2021");
      if (e.layout.has("Ora")) r.setText("Ora", "10:15");
      if (e.layout.has("OraPresa")) r.setText("OraPresa", "10:15");
      r.setText(e.flag, e.flagValue);
      cards.push_back(r);
    }
    test::writeArchive(dir.file(e.file), cards);
  }
  Record stored(const EditorCase& e, int position) {
    // Positions count from 1 and readCard from 0: position 2 reads card index 1.
    Record r(e.layout);
    EXPECT_TRUE(readCard(dir.file(e.file), position - 1, r));
    return r;
  }

  static void click(QWidget* window, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
  }
  static QString position(QWidget* editor) { return child<QLabel>(editor, "lblPosizione")->text(); }

  // Runs fn on the modal window that the next click opens.
  static void onModal(std::function<void(QDialog*)> fn) {
    // A zero-delay timer queued before the click fires only once an event loop runs, which is the
    // one the modal starts, so activeModalWidget is then the new window.
    QTimer::singleShot(0, [fn] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(modal, nullptr);
      QApplication::setActiveWindow(modal);
      fn(modal);
    });
  }
  static void doubleClickLine(QWidget* window, int row) {
    auto* view = child<QListView>(window, "lstRecords");
    // Processing events first lets the view lay out its rows; an invalid rect means the row is not
    // shown.
    QApplication::processEvents();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // Shows the editor afresh on the card at that position.
  EditorWindow* showCard(const EditorCase& e, int at) {
    // Hiding first makes bringUp show it afresh; from there one Avanti reaches position 1 and a
    // second reaches 2, e.g. at == 2 clicks twice and expects "2".
    EditorWindow* editor = e.editor();
    editor->hide();
    bringUp(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    click(editor, "cmdAvanti");
    if (at == 2) click(editor, "cmdAvanti");
    EXPECT_EQ(position(editor), QString::number(at));
    return editor;
  }

  void change(EditorWindow* editor, Change kind) {
    switch (kind) {
      case Change::None: return;
      case Change::Typed: {
        QLineEdit* edit = editor->field("Marca");
        edit->setFocus();
        // Selecting all makes typing replace the text, so Marca becomes "Lancia" instead of
        // "ValoreLancia".
        edit->selectAll();
        QTest::keyClicks(edit, "Lancia");
        return;
      }
      case Change::RequiredEmptied: {
        QLineEdit* edit = editor->field("Marca");
        edit->setFocus();
        edit->selectAll();
        // An empty Marca is the required field Save refuses.
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
      }
      // The checkbox is named "chk" plus the description's flag field.
      case Change::Flag: click(editor, ("chk" + std::string(editor->description().flagField.view())).c_str()); return;
      case Change::Attachment:
        // Row 01 gets the scan and the description "Verbale", which holds checks in File01 and
        // Desc01.
        onModal([](QDialog* w) {
          click(w, "btnSfoglia01");
          QTest::keyClicks(child<QLineEdit>(w, "txtDesc01"), "Verbale");
          click(w, "btnApplica");
        });
        click(editor, "cmdFile");
        return;
    }
  }

  // Picks the second card of the search or the pending list; a list the editor kept
  // open (the clerk cancelled) is closed afterwards.
  static void pickSecond(bool search) {
    // Row 1 is the second line; the search list is filled by Cerca first. A list still visible
    // after the double click is rejected.
    onModal([search](QDialog* w) {
      if (search) click(w, "btnCerca");
      doubleClickLine(w, 1);
      if (w->isVisible()) w->reject();
    });
  }

  // The bar's keys work from any field: the make of the vehicle, which all three have.
  // A window just closed (the attachments) may have left no window active.
  static QWidget* typingField(EditorWindow* editor) {
    editor->activateWindow();
    QApplication::processEvents();
    auto* field = editor->findChild<QLineEdit*>("txtMarca");
    field->setFocus();
    return field;
  }

  void leave(EditorWindow* editor, const EditorCase& e, Leave how) {
    switch (how) {
      case Leave::Primo: return click(editor, "cmdPrimo");
      case Leave::Indietro: return click(editor, "cmdIndietro");
      case Leave::Avanti: return click(editor, "cmdAvanti");
      case Leave::Ultimo: return click(editor, "cmdUltimo");
      // Both shortcuts are typed into the make field, which all three editors have.
      case Leave::KeyAvanti: return QTest::keyClick(typingField(editor), Qt::Key_PageDown, Qt::ControlModifier);
      case Leave::KeyPrimo: return QTest::keyClick(typingField(editor), Qt::Key_Home, Qt::ControlModifier);
      case Leave::Nuovo: return click(editor, "cmdNuovo");
      case Leave::Esci: return click(editor, "cmdEsci");
      case Leave::CloseBox: editor->close(); return;  // what the window's close box and Alt+F4 send
      // The picker is queued before the click that opens the list.
      case Leave::Trova: pickSecond(true); return click(editor, "cmdTrova");
      case Leave::Riepilogo: pickSecond(false); return click(editor, e.pendingButton);
    }
  }

  // Whether the stored card at that position holds the change.
  static bool holds(const Record& card, const EditorCase& e, Change kind) {
    // A flag change counts as stored when the flag no longer holds the value writeCards wrote;
    // None never counts, matching its saves of false.
    switch (kind) {
      case Change::Typed: return card.text("Marca") == "Lancia";
      case Change::RequiredEmptied: return card.text("Marca").empty();
      case Change::Flag: return card.text(e.flag) != e.flagValue;
      case Change::Attachment: return card.text("File01") == "verbale.pdf" && card.text("Desc01") == "Verbale";
      case Change::None: return false;
    }
    return false;
  }

  std::optional<test::TempDir> source;
};

TEST_F(UnsavedChangesTest, LeavingAChangedCardAsksAndAnUnchangedOneDoesNot) {
  using B = QMessageBox;
  const Change kinds[] = {Change::Typed, Change::Flag, Change::Attachment};
  for (const EditorCase& e : editors()) {
    int row = 0;
    for (const LeaveCase& l : kLeaves) {
      // Kinds rotate over the rows: Primo gets Typed, Indietro Flag, Avanti Attachment, Ultimo
      // Typed again, and so on.
      const Change kind = kinds[row++ % 3];
      struct Scenario {
        Change change;
        B::StandardButton answer;
        bool asks, leaves, saves;
      } scenarios[] = {
          {Change::None, B::NoButton, false, true, false},
          {kind, B::Cancel, true, false, false},
          {kind, B::No, true, true, false},
          {kind, B::Yes, true, true, true},
          {Change::RequiredEmptied, B::Yes, true, false, false},  // Save refuses: the card stays
      };
      for (const Scenario& s : scenarios) {
        const std::string where = std::string(e.name) + " leave " + std::to_string(int(l.leave)) + " change " +
                                  std::to_string(int(s.change)) + " answer " + std::to_string(int(s.answer));
        // Rewriting the archive per scenario keeps an earlier save from showing up in a later
        // check.
        writeCards(e);
        EditorWindow* editor = showCard(e, l.from);
        change(editor, s.change);
        EXPECT_EQ(editor->isChanged(), s.change != Change::None) << where;
        // Kept to prove that a refused leave leaves the typed text untouched.
        const QString marca = editor->field("Marca")->text();
        messages.clear();
        answers = {s.answer};
        leave(editor, e, l.leave);

        // Exactly when the scenario asks, the first message must be the unsaved-card question.
        ASSERT_EQ(!messages.empty() && messages[0].text == qstr(kUnsavedCard), s.asks) << where;
        if (s.asks) {
          EXPECT_EQ(messages[0].kind, MsgKind::Question) << where;
          EXPECT_EQ(messages[0].buttons, B::Yes | B::No | B::Cancel) << where;
        }
        if (!s.leaves) {
          EXPECT_TRUE(editor->isVisible()) << where;
          EXPECT_EQ(position(editor), QString::number(l.from)) << where;
          EXPECT_EQ(editor->field("Marca")->text(), marca) << where;
          EXPECT_TRUE(editor->isChanged()) << where;
        } else if (l.after) {
          EXPECT_EQ(position(editor), l.after) << where;
          EXPECT_FALSE(editor->isChanged()) << where;
        } else {
          EXPECT_FALSE(editor->isVisible()) << where;
        }
        // The card checked is the one left, at l.from, whatever position the editor then shows.
        EXPECT_EQ(holds(stored(e, l.from), e, s.change), s.saves) << where;
        answers.clear();
        // Hiding lets the next showCard start from a fresh show.
        editor->hide();
      }
    }
  }
}

TEST_F(UnsavedChangesTest, ANewCardSavedOnTheWayOutIsAppended) {
  const EditorCase e = editors()[0];
  writeCards(e);
  // Shown without Avanti, the editor stays on a new card, so the typed values belong to no stored
  // card.
  EditorWindow* editor = e.editor();
  bringUp(editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  for (FieldName f : {FieldName("Marca"), FieldName("Modello"), FieldName("Targa"), FieldName("Proprietario")}) {
    editor->field(f)->setFocus();
    QTest::keyClicks(editor->field(f), "CC333CC");
  }
  answers = {QMessageBox::Yes};
  click(editor, "cmdPrimo");
  EXPECT_EQ(messages.at(0).text, qstr(kUnsavedCard));
  // Answering Yes appends the new card after the two written, making three, and Primo still lands
  // on position 1.
  EXPECT_EQ(countCards(dir.file(e.file), e.layout.size()), 3);
  EXPECT_EQ(stored(e, 3).text("Targa"), "CC333CC");
  EXPECT_EQ(position(editor), "1");
}

}  // namespace
}  // namespace carvetra
