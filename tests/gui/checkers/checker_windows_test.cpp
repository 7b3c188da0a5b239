/*
 * Drives the four checker windows through Qt Test: the fixture opens each one under a shared owner
 * widget, types or hands over text, confirms with Enter or a click, and reads the message the base
 * fixture records. The typed cases are parameterised and each is compared with the core check's
 * own verdict on the tidied text, so the table fails loudly if the core changes. The other tests
 * cover field setup and closing, tidying while typing, cursor placement, text handed over by
 * editors, the editor buttons' choice of window, and the pictures. Each expectMessage consumes one
 * recorded message, so tests that expect none check that the list is empty.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/checkers/carta.h"
#include "core/checkers/codice_fiscale.h"
#include "core/checkers/iban.h"
#include "core/checkers/partita_iva.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/checkers/frmpartitaiva.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

// Every window is parented to owner, so the editor-button test can compare parents and every
// window shares one top-level ancestor.
class CheckerWindows : public test::RecordingHooks {
 protected:
  // Shows the window as its opener would, with the text handed over, and gives it the keyboard.
  template <class T>
  std::unique_ptr<T> open(const QString& handedOver = QString()) {
    // The unique_ptr owns the window and deletes it at the end of the test, before owner goes
    // away.
    auto window = std::make_unique<T>(&owner);
    // The text is set before activation, so handed-over text is in the field untidied. The
    // handed-over-text test relies on this, because tidying only starts at the first key release.
    window->setFieldText(handedOver);
    activate(window.get());
    return window;
  }
  // Enter in the field leads to "Controlla" without checking; Enter there runs the check.
  void confirmWithEnter(CheckerWindow& window) {
    // The first Enter must only move focus. The empty message list proves that no check ran, and
    // the focus check proves where focus went. An ASSERT failure here ends only this helper, not
    // the calling test.
    QTest::keyClick(window.field(), Qt::Key_Return);
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(QApplication::focusWidget(), child(&window, "btnControlla"));
    // The key goes to whatever now has focus, which the previous line has just shown to be the
    // Controlla button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void clickControlla(CheckerWindow& window) {
    QTest::mouseClick(child<QPushButton>(&window, "btnControlla"), Qt::LeftButton);
  }
  void expectMessage(MsgKind kind, const char* text) {
    // toStdString yields UTF-8, so the comparison works with the UTF-8 literals used in the tests,
    // including accented letters.
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, kind);
    EXPECT_EQ(m.text.toStdString(), text);
  }

  // The parent of every window opened through open, or through the editor helpers in the last
  // tests.
  QWidget owner;
};

// For each window, the table checks its object name, its title with a leading blank, its field's
// name and maxLength, a bold 20 pt font, a fixed size (minimum equals maximum), and a close button
// without min/max buttons. It then checks that both Chiudi and Escape hide the window without
// showing a message.
TEST_F(CheckerWindows, EachWindowHasItsNamesFieldAndFrame) {
  struct Case {
    std::function<CheckerWindow*(QWidget*)> make;
    const char* form;
    const char* caption;
    const char* field;
    int maxLength;
  } cases[] = {
      {[](QWidget* p) { return new TfrmCodFisc(p); }, "frmCodFisc", " Controllo codice fiscale", "txtCodFisc", 16},
      {[](QWidget* p) { return new TfrmPartitaIva(p); }, "frmPartitaIva", " Controllo partita IVA", "txtPartitaIva",
       11},
      {[](QWidget* p) { return new TfrmIban(p); }, "frmIban", " Controllo IBAN", "txtIban", 27},
      {[](QWidget* p) { return new TfrmCarta(p); }, "frmCarta", " Controllo carta di credito", "txtNumero", 30},
  };
  for (const auto& c : cases) {
    // make returns a raw pointer to a window parented to owner, and the unique_ptr takes ownership
    // of it for one loop pass.
    std::unique_ptr<CheckerWindow> window(c.make(&owner));
    EXPECT_EQ(window->objectName(), c.form);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    auto* field = child<QLineEdit>(window.get(), c.field);
    // This is fatal, so a wrong field name stops the whole test before the later cases dereference
    // the field.
    ASSERT_EQ(field, window->field());
    EXPECT_EQ(field->maxLength(), c.maxLength);
    EXPECT_TRUE(field->font().bold());
    EXPECT_EQ(field->font().pointSize(), 20);
    EXPECT_EQ(child<QPushButton>(window.get(), "btnControlla")->text(), "Controlla");
    EXPECT_EQ(child<QPushButton>(window.get(), "btnChiudi")->text(), "Chiudi");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint) << c.form;
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint) << c.form;
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << c.form;

    activate(window.get());
    EXPECT_EQ(QApplication::focusWidget(), field) << c.form;
    QTest::mouseClick(child<QPushButton>(window.get(), "btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << c.form;
    // The window is activated again after Chiudi hid it, so that Escape is tested on a visible
    // window.
    activate(window.get());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << c.form;
    EXPECT_TRUE(messages.empty());
  }
}

// Typing into each window and closing it. Which verdict a text gets is the core's (its
// own tests hold the tables); here each window tidies what is typed, asks the check
// about the whole field, shows the check's message as an information box or a warning,
// and closes after a verdict but stays open, the field focused, for incomplete input.
enum class Check { CodFisc, PartitaIva, Iban, Carta };

// One typed case: the window to open, the raw keystrokes, the expected tidied field, how to
// confirm, and the verdict expected from the core.
struct TypingCase {
  Check check;
  const char* typed;
  const char* field;  // after tidying, as judged
  bool withEnter;     // confirmed with Enter twice, else with a click on "Controlla"
  CheckOutcome outcome;
};

// Gives gtest a readable parameter name: the enum's number and the typed text, for example 0 '
// rssmra85t10a562sx'.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << static_cast<int>(c.check) << " '" << c.typed << "'"; }

class CheckerTyping : public CheckerWindows, public ::testing::WithParamInterface<TypingCase> {
 protected:
  // Carta breaks out to the shared return after the switch, so every enumerator yields a window
  // and the function ends in a return without a default label. verdict follows the same pattern.
  std::unique_ptr<CheckerWindow> openCheck(Check check) {
    switch (check) {
      case Check::CodFisc: return open<TfrmCodFisc>();
      case Check::PartitaIva: return open<TfrmPartitaIva>();
      case Check::Iban: return open<TfrmIban>();
      case Check::Carta: break;
    }
    return open<TfrmCarta>();
  }
  static CheckResult verdict(Check check, const std::string& field) {
    switch (check) {
      case Check::CodFisc: return checkCodiceFiscale(field);
      case Check::PartitaIva: return checkPartitaIva(field);
      case Check::Iban: return checkIban(field);
      case Check::Carta: break;
    }
    return checkCarta(field);
  }
};

TEST_P(CheckerTyping, TheWindowShowsTheVerdictOnWhatItTidied) {
  const TypingCase& c = GetParam();
  auto window = openCheck(c.check);
  // keyClicks sends one key at a time and the window tidies after each one, so the field shows the
  // combined effect: capitals, dropped characters and the length cut.
  QTest::keyClicks(window->field(), QString::fromUtf8(c.typed));
  EXPECT_EQ(window->field()->text(), QString::fromUtf8(c.field));
  if (c.withEnter)
    confirmWithEnter(*window);
  else
    clickControlla(*window);

  // The verdict is taken on the tidied text from the table, not on the keystrokes, because that
  // text is what the window judges.
  const CheckResult expected = verdict(c.check, c.field);
  // If the core stops giving this verdict, the test fails here with a clear reason instead of a
  // confusing message mismatch.
  ASSERT_EQ(expected.outcome, c.outcome) << "the case's text no longer gets that verdict";
  // Only Valid gives an information box; Incomplete and Invalid both give a warning.
  expectMessage(c.outcome == CheckOutcome::Valid ? MsgKind::Information : MsgKind::Warning, expected.message.c_str());
  // Only Incomplete leaves the window open; Valid and Invalid both close it.
  EXPECT_EQ(window->isVisible(), c.outcome == CheckOutcome::Incomplete);
  if (c.outcome == CheckOutcome::Incomplete) {
    EXPECT_EQ(QApplication::focusWidget(), window->field());
  }
}

// For example, partita IVA input "12a345 67-0.0B1" keeps only its digits, 1234567001, which is ten
// digits and so Incomplete. An empty card field is also Incomplete.
INSTANTIATE_TEST_SUITE_P(
    FourWindows, CheckerTyping,
    ::testing::Values(
        // Letters go to capitals, leading blanks go, a 17th character does not fit.
        TypingCase{Check::CodFisc, "  rssmra85t10a562sx", "RSSMRA85T10A562S", true, CheckOutcome::Valid},
        TypingCase{Check::CodFisc, "RSSMRA85T10A562", "RSSMRA85T10A562", false, CheckOutcome::Incomplete},
        TypingCase{Check::CodFisc, "RSSMRA85T10A562T", "RSSMRA85T10A562T", false, CheckOutcome::Invalid},
        // Digits only; the 12th does not fit.
        TypingCase{Check::PartitaIva, "12a345 67-0.0B1", "1234567001", false, CheckOutcome::Incomplete},
        TypingCase{Check::PartitaIva, "123456700179", "12345670017", true, CheckOutcome::Valid},
        TypingCase{Check::PartitaIva, "12345670018", "12345670018", false, CheckOutcome::Invalid},
        // Capitals, no blanks, a 28th character does not fit.
        TypingCase{Check::Iban, " it60x05428111010000001234567", "IT60X0542811101000000123456", true,
                   CheckOutcome::Valid},
        TypingCase{Check::Iban, "IT60X054281110100000012345", "IT60X054281110100000012345", false,
                   CheckOutcome::Incomplete},
        TypingCase{Check::Iban, "IT60X0542811101000000124356", "IT60X0542811101000000124356", false,
                   CheckOutcome::Invalid},
        // Digits only.
        TypingCase{Check::Carta, "4111-1111 1111 abc1111", "4111111111111111", true, CheckOutcome::Valid},
        TypingCase{Check::Carta, "", "", false, CheckOutcome::Incomplete},
        TypingCase{Check::Carta, "4111111111111112", "4111111111111112", false, CheckOutcome::Invalid}));

// Backspace removes the final 7, giving 1234567001. Left puts the cursor before the last 1, and
// Delete removes it, giving 123456700 with the cursor at the end, so typing 17 restores the valid
// number.
TEST_F(CheckerWindows, ADigitsOnlyFieldTakesTheEditingKeys) {
  auto window = open<TfrmPartitaIva>();
  QTest::keyClicks(window->field(), "12345670017");
  QTest::keyClick(window->field(), Qt::Key_Backspace);
  QTest::keyClick(window->field(), Qt::Key_Left);
  QTest::keyClick(window->field(), Qt::Key_Delete);
  EXPECT_EQ(window->field()->text(), "123456700");
  QTest::keyClicks(window->field(), "17");
  EXPECT_EQ(window->field()->text(), "12345670017");
}

// After the trailing blank is dropped the text has 15 characters. Seven Lefts move the cursor from
// 15 to 8, so the blank goes between "RSSMRA85" and "10A562S". The core calls this Invalid, so the
// window warns and closes.
TEST_F(CheckerWindows, CodiceFiscaleKeepsABlankTypedInside) {
  auto window = open<TfrmCodFisc>();
  QTest::keyClicks(window->field(), "RSSMRA8510A562S ");  // a blank typed at the end goes at once
  EXPECT_EQ(window->field()->text(), "RSSMRA8510A562S");
  for (int i = 0; i < 7; ++i) QTest::keyClick(window->field(), Qt::Key_Left);
  QTest::keyClicks(window->field(), " ");
  EXPECT_EQ(window->field()->text(), "RSSMRA85 10A562S");
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: il codice fiscale digitato è ERRATO.");
  EXPECT_FALSE(window->isVisible());
}

// The handed-over text has 18 characters, beyond maxLength 16, and stays as it is until a key is
// released. Even Left then tidies it to the 16 capitals, and a typed X cannot lengthen it.
TEST_F(CheckerWindows, HandedOverTextStaysAsGivenUntilAKeyIsReleased) {
  auto window = open<TfrmCodFisc>("  rssmra85t10a562s");
  EXPECT_EQ(window->field()->text(), "  rssmra85t10a562s");  // longer than 16, kept whole
  QTest::keyClick(window->field(), Qt::Key_Left);
  EXPECT_EQ(window->field()->text(), "RSSMRA85T10A562S");
  QTest::keyClicks(window->field(), "X");
  EXPECT_EQ(window->field()->text(), "RSSMRA85T10A562S");  // back to the limit of 16
}

// The 26 typed characters are capitalised. Six Lefts move the cursor to 20, the 0 is inserted
// there, and the cursor stays just after it at 21 instead of jumping to the end when tidying
// rewrites the text.
TEST_F(CheckerWindows, TypingInTheMiddleKeepsTheCursorThere) {
  auto window = open<TfrmIban>();
  QTest::keyClicks(window->field(), "it60x054281110100000123456");
  for (int i = 0; i < 6; ++i) QTest::keyClick(window->field(), Qt::Key_Left);
  QTest::keyClicks(window->field(), "0");
  EXPECT_EQ(window->field()->text(), "IT60X0542811101000000123456");
  EXPECT_EQ(window->field()->cursorPosition(), 21);
}

TEST_F(CheckerWindows, PartitaIvaLongerThanElevenFromTheEditorIsNotCut) {
  // A codice fiscale field of sixteen digits: its first eleven would pass the check.
  auto window = open<TfrmPartitaIva>("1234567001712345");
  // Text handed over is not cut to maxLength 11, so the check sees all 16 digits, rejects the
  // length, and keeps the window open.
  EXPECT_EQ(window->field()->text(), "1234567001712345");
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
  EXPECT_TRUE(window->isVisible());
}

TEST_F(CheckerWindows, CardNumberFromTheEditorKeepsItsSeparators) {
  auto window = open<TfrmCarta>("3782-822463-10005");
  // Handed-over separators remain, and the message quotes the field exactly as it is shown.
  EXPECT_EQ(window->field()->text(), "3782-822463-10005");
  clickControlla(*window);
  expectMessage(MsgKind::Information,
                "Il numero di carta di credito 3782-822463-10005 risulta valido.\r\n\r\n"
                "La carta di credito è del tipo American Express.");
}

// What an editor's button opens, seen from inside the modal loop.
struct Opened {
  // The object name, the field text and the parent of the modal checker window at the moment it
  // was inspected.
  QString form;
  QString field;
  QWidget* parent = nullptr;
};

// The zero-delay timer is queued before openCheck starts its modal loop and fires inside that
// loop. It records the active modal checker window and clicks Chiudi, which ends the loop, so the
// reference capture of seen is still valid when it runs. If no checker window is modal, seen keeps
// its empty defaults and the comparisons fail.
Opened inspectAndClose(const std::function<void()>& openCheck) {
  Opened seen;
  QTimer::singleShot(0, [&seen] {
    auto* window = qobject_cast<CheckerWindow*>(QApplication::activeModalWidget());
    if (!window) return;
    seen = {window->objectName(), window->field()->text(), window->parentWidget()};
    QTest::mouseClick(window->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
  });
  openCheck();
  return seen;
}

// openTaxCodeCheck chooses the window from the trimmed text: all-digit text, even sixteen digits,
// opens the partita IVA check, while empty text or digits with a blank inside open the codice
// fiscale check. Only the outer blanks are removed; letter case is kept.
TEST_F(CheckerWindows, EditorButtonsOpenTheRightCheckWithTheTrimmedText) {
  struct Case {
    std::function<void(QWidget*, const QString&)> openCheck;
    const char* fieldText;
    const char* form;
    const char* shown;
  } cases[] = {
      {&openTaxCodeCheck, "  rssmra85t10a562s ", "frmCodFisc", "rssmra85t10a562s"},
      {&openTaxCodeCheck, "", "frmCodFisc", ""},
      {&openTaxCodeCheck, " 12345670017 ", "frmPartitaIva", "12345670017"},
      {&openTaxCodeCheck, "1234567001712345", "frmPartitaIva", "1234567001712345"},
      {&openTaxCodeCheck, "12345 670017", "frmCodFisc", "12345 670017"},
      {&openCheck<TfrmPartitaIva>, " 12345670017", "frmPartitaIva", "12345670017"},
      {&openCheck<TfrmIban>, " IT60X0542811101000000123456 ", "frmIban", "IT60X0542811101000000123456"},
      {&openCheck<TfrmCarta>, " 4111 1111 1111 1111 ", "frmCarta", "4111 1111 1111 1111"},
  };
  for (const auto& c : cases) {
    const Opened seen = inspectAndClose([&] { c.openCheck(&owner, QString::fromUtf8(c.fieldText)); });
    EXPECT_EQ(seen.form, c.form) << c.fieldText;
    EXPECT_EQ(seen.field, c.shown) << c.fieldText;
    EXPECT_EQ(seen.parent, &owner) << c.fieldText;
    // No dialog may be left under owner after each case, so every window the helpers open must be
    // deleted when it closes.
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty()) << "the window is destroyed when it closes";
  }
  EXPECT_TRUE(messages.empty());
}

// Each check shows a picture of what it checks beside its instructions, and no two alike:
// the IBAN a bank, the card a card.
TEST_F(CheckerWindows, EachWindowShowsAPictureOfWhatItChecks) {
  // All four windows are open at the same time, each activated in turn by open.
  const std::unique_ptr<CheckerWindow> windows[] = {open<TfrmCodFisc>(), open<TfrmPartitaIva>(), open<TfrmIban>(),
                                                    open<TfrmCarta>()};
  std::vector<QImage> pictures;
  for (const auto& window : windows) {
    const QPixmap shown = child<QLabel>(window.get(), "imgControllo")->pixmap();
    ASSERT_FALSE(shown.isNull()) << window->objectName().toStdString();
    // Each picture is compared with every earlier one, so any equal pair fails. QImage equality
    // compares pixel content.
    for (const QImage& other : pictures) EXPECT_NE(shown.toImage(), other) << window->objectName().toStdString();
    pictures.push_back(shown.toImage());
  }
}

}  // namespace
}  // namespace carvetra
