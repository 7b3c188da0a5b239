#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/checkers/frmpartitaiva.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

class CheckerWindows : public test::RecordingHooks {
 protected:
  // Shows the window as its opener would, with the text handed over, and gives it the keyboard.
  template <class T>
  std::unique_ptr<T> open(const QString& handedOver = QString()) {
    auto window = std::make_unique<T>(&owner);
    window->setFieldText(handedOver);
    activate(window.get());
    return window;
  }
  // Enter in the field leads to "Controlla" without checking; Enter there runs the check.
  void confirmWithEnter(CheckerWindow& window) {
    QTest::keyClick(window.field(), Qt::Key_Return);
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(QApplication::focusWidget(), child(&window, "btnControlla"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void clickControlla(CheckerWindow& window) {
    QTest::mouseClick(child<QPushButton>(&window, "btnControlla"), Qt::LeftButton);
  }
  void expectMessage(MsgKind kind, const char* text) {
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, kind);
    EXPECT_EQ(m.text.toStdString(), text);
  }

  QWidget owner;
};

TEST_F(CheckerWindows, EachWindowHasItsNamesFieldAndFrame) {
  struct Case {
    std::function<CheckerWindow*(QWidget*)> make;
    const char* form;
    const char* caption;
    const char* field;
    int maxLength;
  } cases[] = {
      {[](QWidget* p) { return new TfrmCodFisc(p); }, "frmCodFisc", " Controllo codice fiscale", "txtCodFisc", 16},
      {[](QWidget* p) { return new TfrmPartitaIva(p); }, "frmPartitaIva", " Controllo partita IVA", "txtPartitaIva", 11},
      {[](QWidget* p) { return new TfrmIban(p); }, "frmIban", " Controllo IBAN", "txtIban", 27},
      {[](QWidget* p) { return new TfrmCarta(p); }, "frmCarta", " Controllo carta di credito", "txtNumero", 30},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CheckerWindow> window(c.make(&owner));
    EXPECT_EQ(window->objectName(), c.form);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    auto* field = child<QLineEdit>(window.get(), c.field);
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
    activate(window.get());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << c.form;
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(CheckerWindows, CodiceFiscaleIsTidiedWhileTypedAndJudgedAfterEnter) {
  auto window = open<TfrmCodFisc>();
  QTest::keyClicks(window->field(), "  rssmra85t10a562s");
  EXPECT_EQ(window->field()->text(), "RSSMRA85T10A562S");
  QTest::keyClicks(window->field(), "x");  // a 17th character does not fit
  EXPECT_EQ(window->field()->text(), "RSSMRA85T10A562S");
  confirmWithEnter(*window);
  expectMessage(MsgKind::Information, "Il codice fiscale digitato è VALIDO.");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CheckerWindows, CodiceFiscaleOfWrongLengthKeepsTheWindowOpen) {
  auto window = open<TfrmCodFisc>();
  QTest::keyClicks(window->field(), "RSSMRA85T10A562");
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->field());

  QTest::keyClicks(window->field(), "T");  // now 16, with a wrong letter
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: il codice fiscale digitato è ERRATO.");
  EXPECT_FALSE(window->isVisible());
}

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

TEST_F(CheckerWindows, HandedOverTextStaysAsGivenUntilAKeyIsReleased) {
  auto window = open<TfrmCodFisc>("  rssmra85t10a562s");
  EXPECT_EQ(window->field()->text(), "  rssmra85t10a562s");  // longer than 16, kept whole
  QTest::keyClick(window->field(), Qt::Key_Left);
  EXPECT_EQ(window->field()->text(), "RSSMRA85T10A562S");
  QTest::keyClicks(window->field(), "X");
  EXPECT_EQ(window->field()->text(), "RSSMRA85T10A562S");  // back to the limit of 16
}

TEST_F(CheckerWindows, TypingInTheMiddleKeepsTheCursorThere) {
  auto window = open<TfrmIban>();
  QTest::keyClicks(window->field(), "it60x054281110100000123456");
  for (int i = 0; i < 6; ++i) QTest::keyClick(window->field(), Qt::Key_Left);
  QTest::keyClicks(window->field(), "0");
  EXPECT_EQ(window->field()->text(), "IT60X0542811101000000123456");
  EXPECT_EQ(window->field()->cursorPosition(), 21);
}

TEST_F(CheckerWindows, PartitaIvaTakesDigitsOnly) {
  auto window = open<TfrmPartitaIva>();
  QTest::keyClicks(window->field(), "12a345 67-0.0B1");
  EXPECT_EQ(window->field()->text(), "1234567001");
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
  EXPECT_TRUE(window->isVisible());

  QTest::keyClicks(window->field(), "79");  // the 12th digit does not fit
  EXPECT_EQ(window->field()->text(), "12345670017");
  QTest::keyClick(window->field(), Qt::Key_Backspace);
  QTest::keyClick(window->field(), Qt::Key_Left);
  QTest::keyClick(window->field(), Qt::Key_Delete);
  QTest::keyClicks(window->field(), "17");
  EXPECT_EQ(window->field()->text(), "12345670017");
  confirmWithEnter(*window);
  expectMessage(MsgKind::Information,
                "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                "E' stato rilasciato dall'Ufficio IVA del Comune di Torino.");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CheckerWindows, PartitaIvaLongerThanElevenFromTheEditorIsNotCut) {
  // A codice fiscale field of sixteen digits: its first eleven would pass the check.
  auto window = open<TfrmPartitaIva>("1234567001712345");
  EXPECT_EQ(window->field()->text(), "1234567001712345");
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
  EXPECT_TRUE(window->isVisible());
}

TEST_F(CheckerWindows, WrongPartitaIvaClosesTheWindow) {
  auto window = open<TfrmPartitaIva>("12345670018");
  clickControlla(*window);
  expectMessage(MsgKind::Warning,
                "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CheckerWindows, IbanTypedInLowerCaseIsJudgedAsUpperCase) {
  auto window = open<TfrmIban>();
  QTest::keyClicks(window->field(), " it60x0542811101000000123456");
  EXPECT_EQ(window->field()->text(), "IT60X0542811101000000123456");
  QTest::keyClicks(window->field(), "7");  // a 28th character does not fit
  EXPECT_EQ(window->field()->text().size(), 27);
  confirmWithEnter(*window);
  expectMessage(MsgKind::Information, "L'IBAN digitato è VALIDO.");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CheckerWindows, IbanOfWrongLengthOrDigitsIsReported) {
  auto window = open<TfrmIban>("IT60X054281110100000012345");
  clickControlla(*window);
  expectMessage(MsgKind::Warning, "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(window->field(), Qt::Key_End);
  QTest::keyClicks(window->field(), "6");
  clickControlla(*window);
  expectMessage(MsgKind::Information, "L'IBAN digitato è VALIDO.");
  EXPECT_FALSE(window->isVisible());

  auto swapped = open<TfrmIban>("IT60X0542811101000000124356");
  clickControlla(*swapped);
  expectMessage(MsgKind::Warning, "Attenzione: l'IBAN digitato è ERRATO!");
  EXPECT_FALSE(swapped->isVisible());
}

TEST_F(CheckerWindows, CardNumberTakesDigitsOnlyAndNamesTheCard) {
  auto window = open<TfrmCarta>();
  QTest::keyClicks(window->field(), "4111-1111 1111 abc1111");
  EXPECT_EQ(window->field()->text(), "4111111111111111");
  confirmWithEnter(*window);
  expectMessage(MsgKind::Information,
                "Il numero di carta di credito 4111111111111111 risulta valido.\r\n\r\n"
                "La carta di credito è del tipo Visa.");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CheckerWindows, CardNumberFromTheEditorKeepsItsSeparators) {
  auto window = open<TfrmCarta>("3782-822463-10005");
  EXPECT_EQ(window->field()->text(), "3782-822463-10005");
  clickControlla(*window);
  expectMessage(MsgKind::Information,
                "Il numero di carta di credito 3782-822463-10005 risulta valido.\r\n\r\n"
                "La carta di credito è del tipo American Express.");
}

TEST_F(CheckerWindows, CardNumberEmptyOrWithoutKindIsReported) {
  auto window = open<TfrmCarta>();
  clickControlla(*window);
  expectMessage(MsgKind::Warning,
                "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->field());

  const char* const kWrong =
      "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
      "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.";
  for (const char* number : {"3200000000000002", "9000000000000001", "4111111111111112"}) {
    auto card = open<TfrmCarta>();
    QTest::keyClicks(card->field(), number);
    clickControlla(*card);
    expectMessage(MsgKind::Warning, kWrong);
    EXPECT_FALSE(card->isVisible()) << number;
  }
}

// What an editor's button opens, seen from inside the modal loop.
struct Opened {
  QString form;
  QString field;
  QWidget* parent = nullptr;
};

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

TEST_F(CheckerWindows, EditorButtonsOpenTheRightCheckWithTheTrimmedText) {
  struct Case {
    std::function<void(QWidget*, const QString&)> openCheck;
    const char* fieldText;
    const char* form;
    const char* shown;
  } cases[] = {
      {&TfrmCodFisc::openCheck, "  rssmra85t10a562s ", "frmCodFisc", "rssmra85t10a562s"},
      {&TfrmCodFisc::openCheck, "", "frmCodFisc", ""},
      {&TfrmCodFisc::openCheck, " 12345670017 ", "frmPartitaIva", "12345670017"},
      {&TfrmCodFisc::openCheck, "1234567001712345", "frmPartitaIva", "1234567001712345"},
      {&TfrmCodFisc::openCheck, "12345 670017", "frmCodFisc", "12345 670017"},
      {&TfrmPartitaIva::openCheck, " 12345670017", "frmPartitaIva", "12345670017"},
      {&TfrmIban::openCheck, " IT60X0542811101000000123456 ", "frmIban", "IT60X0542811101000000123456"},
      {&TfrmCarta::openCheck, " 4111 1111 1111 1111 ", "frmCarta", "4111 1111 1111 1111"},
  };
  for (const auto& c : cases) {
    const Opened seen = inspectAndClose([&] { c.openCheck(&owner, QString::fromUtf8(c.fieldText)); });
    EXPECT_EQ(seen.form, c.form) << c.fieldText;
    EXPECT_EQ(seen.field, c.shown) << c.fieldText;
    EXPECT_EQ(seen.parent, &owner) << c.fieldText;
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty()) << "the window is destroyed when it closes";
  }
  EXPECT_TRUE(messages.empty());
}

// Each check shows a picture of what it checks beside its instructions, and no two alike:
// the IBAN a bank, the card a card.
TEST_F(CheckerWindows, EachWindowShowsAPictureOfWhatItChecks) {
  const std::unique_ptr<CheckerWindow> windows[] = {open<TfrmCodFisc>(), open<TfrmPartitaIva>(), open<TfrmIban>(),
                                                    open<TfrmCarta>()};
  std::vector<QImage> pictures;
  for (const auto& window : windows) {
    const QPixmap shown = child<QLabel>(window.get(), "imgControllo")->pixmap();
    ASSERT_FALSE(shown.isNull()) << window->objectName().toStdString();
    for (const QImage& other : pictures) EXPECT_NE(shown.toImage(), other) << window->objectName().toStdString();
    pictures.push_back(shown.toImage());
  }
}

}  // namespace
}  // namespace carvetra
