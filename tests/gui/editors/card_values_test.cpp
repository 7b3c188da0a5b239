// What a clerk types or loads into a card's date fields and how a loaded card shows its
// values: dates typed into the calendar, impossible days questioned at Save, every
// field showing the start of its text.
#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/archive/archive_file.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/windows.h"
#include "support/cards.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

// Each test starts from a running program: the base setup comes first, then startProgram. Tests
// then fetch editor windows through open and drive them with simulated keys and clicks.
class CardValuesTest : public test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    startProgram();
  }

  template <class T>
  T* open() {
    // The certificate editor is pointed at 2021.pra in the test directory before it is shown; the
    // other editors are shown as found. A failed activation check marks the test failed but still
    // hands back the editor.
    T* editor = findWindow<T>();
    if constexpr (std::is_same_v<T, TfrmCertificati>)
      editor->setArchivePath(QString::fromStdString(dir.file("2021.pra")));
    bringUp(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    return editor;
  }
  static void click(QWidget* window, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
  }
  // Select-all followed by Backspace empties the field through the keyboard, so the field's typing
  // reactions run before the new text is typed. With an empty text the field is only cleared.
  static void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  // Runs fn on the modal window that the next action opens; fn must close it.
  static void onModal(std::function<void(QWidget*)> fn) {
    // The zero-delay timer runs fn only once the event loop turns. An action that opens a modal
    // window blocks inside that window's loop, so fn runs there with the modal active. This is why
    // onModal must be called before the action. The ASSERT_NE leaves only the lambda, not the
    // test.
    QTimer::singleShot(0, [fn] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      QApplication::setActiveWindow(modal);
      fn(modal);
    });
  }
};

// The opening key, when it is a digit, is the date's first digit. For example, "1" then "3122026"
// reads 13122026 and shows 13/12/2026. A '/' after one digit pads the day: 5 then "/3/2021" gives
// 05/03/2021. A ninth digit is dropped. Days that cannot exist (31/02), years below 1900 and years
// above 2099 leave the selection on today, and Enter does not import. 01/01/1900 is the lowest
// accepted day. A letter opens the calendar without typing itself.
TEST_F(CardValuesTest, DigitsTypedIntoTheCalendarMakeTheDate) {
  struct Case {
    Qt::Key opening;    // the key pressed in the date field
    const char* typed;  // then typed in the calendar; '<' is Backspace
    const char* shown;
    QDate selected;  // invalid: the selection stays on today
    bool enterImports;
  } cases[] = {
      {Qt::Key_1, "3122026", "13/12/2026", QDate(2026, 12, 13), true},
      {Qt::Key_1, "3/12/2026", "13/12/2026", QDate(2026, 12, 13), true},
      {Qt::Key_5, "/3/2021", "05/03/2021", QDate(2021, 3, 5), true},
      {Qt::Key_1, "31220269", "13/12/2026", QDate(2026, 12, 13), true},  // no ninth digit
      // Taking digits back leaves the last day typed selected; Enter waits for a whole date.
      {Qt::Key_1, "3122026<", "13/12/202_", QDate(2026, 12, 13), false},
      {Qt::Key_1, "3122026<<<<<<<<", "", QDate(2026, 12, 13), true},
      {Qt::Key_3, "1022026", "31/02/2026", QDate(), false},
      {Qt::Key_2, "0120970", "20/12/0970", QDate(), false},
      {Qt::Key_0, "1012100", "01/01/2100", QDate(), false},
      {Qt::Key_0, "1011900", "01/01/1900", QDate(1900, 1, 1), true},
      {Qt::Key_X, "1412", "14/12/____", QDate(), false},  // a letter opens the calendar and types nothing
  };
  auto* editor = open<TfrmDeleghe>();
  QLineEdit* data = editor->field("Data");
  for (const Case& c : cases) {
    // Every case starts from a known date, so a case that imports nothing shows up as the field
    // still reading 01/01/2020.
    data->setText("01/01/2020");
    data->setFocus();
    bool imported = false;
    // Capturing by reference is sound only because the callback runs while the keyClick below is
    // still blocked inside the calendar's loop.
    onModal([&](QWidget* window) {
      auto* calendar = child<QCalendarWidget>(window, "calAppuntamenti");
      EXPECT_EQ(calendar->minimumDate(), QDate(1900, 1, 1));
      EXPECT_EQ(calendar->maximumDate(), QDate(2099, 12, 31));
      // The keys go where the clerk's keyboard is: the calendar has the focus.
      QWidget* typing = QApplication::focusWidget();
      ASSERT_TRUE(typing && calendar->isAncestorOf(typing));
      for (const char* p = c.typed; *p; ++p) {
        if (*p == '<')
          QTest::keyClick(typing, Qt::Key_Backspace);
        else
          QTest::keyClicks(typing, QString(QChar(*p)));
      }
      EXPECT_EQ(child<QLabel>(window, "lblDigitata")->text(), c.shown) << c.typed;
      EXPECT_EQ(calendar->selectedDate(), c.selected.isValid() ? c.selected : QDate::currentDate()) << c.typed;
      QTest::keyClick(typing, Qt::Key_Return);
      // Enter that imports closes the calendar. Otherwise Annulla closes it, so that the opening
      // keyClick can return.
      imported = !window->isVisible();
      if (!imported) QTest::mouseClick(child<QPushButton>(window, "btnAnnulla"), Qt::LeftButton);
    });
    QTest::keyClick(data, c.opening);
    EXPECT_EQ(imported, c.enterImports) << c.typed;
    // Cases with an invalid selected date expect today's date. This only matters where Enter
    // imports, as in the fully backspaced case, which keeps 13/12/2026.
    const QDate expected = c.selected.isValid() ? c.selected : QDate::currentDate();
    EXPECT_EQ(data->text(), c.enterImports ? expected.toString("dd/MM/yyyy") : "01/01/2020") << c.typed;
    // Activation is handed back to the editor so that the next case's key reaches the date field.
    QApplication::setActiveWindow(editor);
  }
}

// The opening digit "1" starts a typed date. Clicking a day in the grid empties the typed-digit
// label, and Importa takes the clicked day, not the digit.
TEST_F(CardValuesTest, APickedDayReplacesWhatWasTyped) {
  auto* editor = open<TfrmDeleghe>();
  QLineEdit* data = editor->field("Data");
  data->setFocus();
  onModal([](QWidget* window) {
    auto* calendar = child<QCalendarWidget>(window, "calAppuntamenti");
    calendar->setCurrentPage(2021, 3);
    auto* view = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    // The fifth of March 2021 is a Friday, in the first row of the month.
    QModelIndex fifth;
    // The grid also shows days of the neighbouring months. Limiting the match to the first rows
    // keeps a "5" from the following month, near the grid's end, from being taken.
    for (int r = 0; r < view->model()->rowCount() && !fifth.isValid(); ++r)
      for (int col = 0; col < view->model()->columnCount(); ++col) {
        const QModelIndex i = view->model()->index(r, col);
        if (i.data().toString() == "5" && r < 3) fifth = i;
      }
    ASSERT_TRUE(fifth.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(fifth).center());
    EXPECT_EQ(child<QLabel>(window, "lblDigitata")->text(), "");
    QTest::mouseClick(child<QPushButton>(window, "btnImportaData"), Qt::LeftButton);
  });
  QTest::keyClick(data, Qt::Key_1);
  EXPECT_EQ(data->text(), "05/03/2021");
}

// The four required fields get "x" so that Save gets past the required checks and reaches the date
// check. Impossible days raise one question naming the date and the field's caption. A real leap
// day, a short form, an empty field, free text, and a date in Note are saved without a question.
TEST_F(CardValuesTest, AnImpossibleDateIsQuestionedAtSave) {
  auto* editor = open<TfrmVeicoli>();
  for (FieldName f : {FieldName("Marca"), FieldName("Modello"), FieldName("Targa"), FieldName("Proprietario")})
    retype(editor->field(f), "x");
  const QString question =
      QString::fromUtf8("Attenzione: la data %1 del campo \"%2\" non esiste.\r\n\r\nSalvare comunque la scheda?");
  struct Case {
    FieldName field;
    const char* text;
    const char* caption;  // empty: no question
  } cases[] = {
      {"DataNascPro", "31/02/1970", "Data nascita"},
      {"DataRilPro", "29/02/2025", "Data rilascio"},
      {"DataScaPro", "00/13/2100", "Data scadenza"},
      {"DataNascPro", "29/02/2024", ""},
      {"DataNascPro", "1/1/70", ""},
      {"DataScaPro", "", ""},
      {"DataScaPro", "fine anno", ""},
      {"Note", "31/02/1970", ""},
  };
  // Reads slot 0 of the vehicle archive. It returns "(none)" when no card is stored yet, as in the
  // first case, before any Save has succeeded.
  const auto storedText = [this](FieldName field) {
    Record stored(veicoloLayout());
    return readCard(dir.file("Veicoli.pro"), 0, stored) ? stored.text(field) : std::string("(none)");
  };
  for (const Case& c : cases) {
    QLineEdit* edit = editor->field(c.field);
    retype(edit, c.text);
    editor->field("Marca")->setFocus();
    // No keeps the card from being saved and puts the cursor in the field.
    messages.clear();
    answers = {QMessageBox::No};
    click(editor, "cmdSalva");
    if (*c.caption) {
      ASSERT_EQ(messages.size(), 1u) << c.text;
      EXPECT_EQ(messages[0].kind, MsgKind::Question);
      EXPECT_EQ(messages[0].text, question.arg(c.text, QString::fromUtf8(c.caption)));
      EXPECT_TRUE(edit->hasFocus()) << c.text;
      // After No, the archive must not hold the typed date. Slot 0 either is absent or still holds
      // the previous case's card.
      EXPECT_NE(storedText(c.field), c.text);
      // Yes saves the card as it is.
      messages.clear();
      answers = {QMessageBox::Yes};
      click(editor, "cmdSalva");
    }
    // The last message is the save confirmation, whether Save asked a question or not.
    ASSERT_FALSE(messages.empty()) << c.text;
    EXPECT_EQ(messages.back().kind, MsgKind::Information) << c.text;
    EXPECT_EQ(storedText(c.field), c.text);
    // Clearing the field keeps this case's date from being questioned again in a later case that
    // tests another field.
    retype(edit, "");
  }
}

// The long model and town are meant to exceed their fields' width. Each way of loading a card
// (navigation, search, New, import) must leave every field's cursor at 0, so the start of the text
// is what shows.
TEST_F(CardValuesTest, EveryLoadedFieldShowsTheStartOfItsValue) {
  const std::string longModel = "Giulietta 1.6 JTDm Distinctive Sportiva";
  const std::string longTown = "Comune di Reggio nell'Emilia e frazioni limitrofe";
  test::writeArchive(
      dir.file("Veicoli.pro"),
      {test::card(
          veicoloLayout(),
          {{"Modello", longModel}, {"ComuneResPro", longTown}, {"Marca", "Alfa Romeo"}, {"Targa", "AB123CD"}})});
  test::writeArchive(dir.file("Deleghe.pro"),
                     {test::card(delegaLayout(), {{"Modello", longModel}, {"Consegnatario", longTown}})});
  // Only line edits whose top-level window is the editor itself are checked. Edits inside child
  // windows such as the search are skipped.
  const auto expectStart = [](EditorWindow* editor, const char* how) {
    for (QLineEdit* edit : editor->findChildren<QLineEdit*>()) {
      if (edit->window() != editor) continue;
      EXPECT_EQ(edit->cursorPosition(), 0) << how << " " << edit->objectName().toStdString();
    }
  };
  auto* veicoli = open<TfrmVeicoli>();
  // A typed note makes the current card modified, so moving to the first card asks about it. No
  // discards the note.
  retype(veicoli->field("Note"), "appunti");
  answers = {QMessageBox::No};
  click(veicoli, "cmdPrimo");
  ASSERT_EQ(veicoli->field("Modello")->text().toStdString(), longModel);
  expectStart(veicoli, "navigation");

  // From the search.
  veicoli->field("Modello")->setFocus();
  // Moving the cursor to the end first makes the later check prove that loading from the search
  // puts it back at 0.
  veicoli->field("Modello")->end(false);
  // Cerca fills the result list. processEvents lets the list lay out before its first row's
  // rectangle is taken, and the double click loads that card into the editor.
  onModal([](QWidget* search) {
    click(search, "btnCerca");
    auto* view = child<QListView>(search, "lstRecords");
    QApplication::processEvents();
    const QRect rect = view->visualRect(view->model()->index(0, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  });
  click(veicoli, "cmdTrova");
  expectStart(veicoli, "search");
  veicoli->hide();

  // New keeps the delegate, and the import fills the vehicle.
  auto* deleghe = open<TfrmDeleghe>();
  // The first delegation card is loaded so that New can be seen keeping its delegate
  // (Consegnatario) while clearing the rest.
  click(deleghe, "cmdPrimo");
  click(deleghe, "cmdNuovo");
  ASSERT_EQ(deleghe->field("Consegnatario")->text().toStdString(), longTown);
  expectStart(deleghe, "New");
  onModal([](QWidget* search) {
    click(search, "btnCerca");
    auto* view = child<QListView>(search, "lstRecords");
    QApplication::processEvents();
    const QRect rect = view->visualRect(view->model()->index(0, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  });
  click(deleghe, "cmdImporta");
  ASSERT_EQ(deleghe->field("Modello")->text().toStdString(), longModel);
  expectStart(deleghe, "import");
}

}  // namespace
}  // namespace carvetra
