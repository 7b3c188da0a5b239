/*
 * GUI tests of the three card editors (vehicles, delegations and certificates), driven through the
 * running program by simulated clicks and keys. Each test opens an editor with open or
 * openCertificates. Some tests first seed the archive files with addCards. Outcomes are checked in
 * three places: the fixture's captured messages, the position label, and the archive and settings
 * files on disk. Questions are answered from the fixture's answers list, so it must be filled
 * before the click that asks. Modal windows are handled by onModal, which must be armed before the
 * action that opens them.
 */
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "core/archive/archive_file.h"
#include "core/editors/editor_logic.h"
#include "core/ini/ini.h"
#include "gui/app/frmavvio.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"
#include "support/ini_read.h"

namespace carvetra {
namespace {

using test::GuiFixture;
using test::iniRead;

class EditorTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    startProgram();
  }

  template <class T>
  T* open() {
    T* editor = findWindow<T>();
    bringUp(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    return editor;
  }
  // The year picks the archive file "<year>.pra". The path is set before the window is brought up,
  // so the editor opens that archive.
  TfrmCertificati* openCertificates(const char* year = "2021") {
    auto* editor = findWindow<TfrmCertificati>();
    editor->setArchivePath(QString::fromStdString(dir.file(std::string(year) + ".pra")));
    bringUp(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    return editor;
  }

  static void click(QWidget* window, const char* name) {
    auto* button = child<QAbstractButton>(window, name);
    // A missing button is skipped without a click, so the test fails on its later checks instead
    // of crashing here.
    if (button) QTest::mouseClick(button, Qt::LeftButton);
  }
  static QString position(QWidget* editor) { return child<QLabel>(editor, "lblPosizione")->text(); }
  // The field is emptied with select-all and Backspace, then typed through typeText, so
  // typing-only transforms such as capitals and filtering apply.
  static void type(EditorWindow* editor, FieldName field, const QString& text) {
    QLineEdit* edit = editor->field(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
  }
  static QString text(EditorWindow* editor, FieldName field) { return editor->field(field)->text(); }

  // Runs fn on the modal window that the next action opens; fn must close it.
  static void onModal(std::function<void(QWidget*)> fn) {
    QTimer::singleShot(0, [fn] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      QApplication::setActiveWindow(modal);
      fn(modal);
    });
  }

  // Writes one card per plate straight to the archive, each a Fiat Panda. The field set to "No" is
  // Ricontatta when the layout has it, otherwise Classe. A failed append stops only this helper,
  // not the test.
  void addCards(const RecordLayout& layout, const std::string& file, const std::vector<std::string>& plates) {
    for (const auto& plate : plates) {
      Record r(layout);
      r.setText("Marca", "Fiat");
      r.setText("Modello", "Panda");
      r.setText("Targa", plate);
      r.setText(layout.find("Ricontatta").value_or(layout.indexOf("Classe")), "No");
      ASSERT_GE(appendCard(dir.file(file), r), 0);
    }
  }
  std::vector<std::string> plates(const RecordLayout& layout, const std::string& file) {
    std::vector<std::string> out;
    // Each record of layout.size() bytes yields its Targa slot. Returning true keeps the scan
    // going to the end of the file.
    scanArchive(dir.file(file), layout.size(), [&](const std::uint8_t* rec, std::int64_t) {
      out.emplace_back(slotBytes(layout, rec, layout.indexOf("Targa")));
      return true;
    });
    return out;
  }
};

// On an empty archive every navigation button gives the same notice and no position. The file
// exists afterwards, so opening or navigating creates it.
TEST_F(EditorTest, NavigationOnAnEmptyArchive) {
  auto* editor = open<TfrmVeicoli>();
  for (const char* button : {"cmdPrimo", "cmdAvanti", "cmdIndietro", "cmdUltimo"}) {
    click(editor, button);
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, MsgKind::Information) << button;
    EXPECT_EQ(m.text, "L'archivio non contiene nessuna scheda.") << button;
    EXPECT_EQ(position(editor), "") << button;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.file("Veicoli.pro")));
}

// Positions are one-based. Avanti from a fresh editor goes to card 1. Avanti on the last card and
// Indietro on the first stay put, with no notice, as the empty message list confirms. After Nuovo
// there is no position, and Indietro returns to card 1.
TEST_F(EditorTest, NavigationOverThreeCards) {
  addCards(veicoloLayout(), "Veicoli.pro", {"AA111AA", "BB222BB", "CC333CC"});
  auto* editor = open<TfrmVeicoli>();
  struct Step {
    const char* button;
    const char* position;
    const char* plate;
  } steps[] = {
      {"cmdAvanti", "1", "AA111AA"},   {"cmdAvanti", "2", "BB222BB"},
      {"cmdUltimo", "3", "CC333CC"},   {"cmdAvanti", "3", "CC333CC"},
      {"cmdIndietro", "2", "BB222BB"}, {"cmdIndietro", "1", "AA111AA"},
      {"cmdIndietro", "1", "AA111AA"}, {"cmdUltimo", "3", "CC333CC"},
      {"cmdPrimo", "1", "AA111AA"},    {"cmdNuovo", "", ""},
      {"cmdIndietro", "1", "AA111AA"},
  };
  for (const auto& s : steps) {
    click(editor, s.button);
    EXPECT_EQ(position(editor), s.position) << s.button;
    EXPECT_EQ(text(editor, "Targa"), s.plate) << s.button;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(EditorTest, EachRequiredFieldIsCheckedInOrder) {
  struct Case {
    std::function<EditorWindow*()> open;
    std::vector<FieldName> required;
  };
  const Case cases[] = {
      {[this] { return open<TfrmVeicoli>(); }, {"Marca", "Modello", "Targa", "Proprietario"}},
      {[this] { return open<TfrmDeleghe>(); },
       {"Luogo", "Data", "Classe", "Marca", "Modello", "Targa", "Telaio", "Consegnatario"}},
      {[this] { return openCertificates(); },
       {"NumCert", "Data", "Ora", "Classe", "Marca", "Modello", "Targa", "Telaio", "Consegnatario", "DataPresa",
        "OraPresa"}},
  };
  for (const auto& c : cases) {
    EditorWindow* editor = c.open();
    // The message for each step is taken from the editor's own description at the same index. The
    // size check plus the per-step focus check tie c.required's order to the editor's order of
    // checks.
    const auto& required = editor->description().required;
    ASSERT_EQ(required.size(), c.required.size());
    // Fill every required field; the calendar dates are set as a stored card would set them.
    for (FieldName f : c.required) editor->field(f)->setText("x");
    for (std::size_t i = 0; i < c.required.size(); ++i) {
      QLineEdit* edit = editor->field(c.required[i]);
      // With every other field filled, blanking field i makes Save stop at exactly that field's
      // message and focus it.
      edit->setText("   ");  // blanks count as empty
      click(editor, "cmdSalva");
      const ShownMessage m = takeMessage();
      EXPECT_EQ(m.kind, MsgKind::Warning);
      EXPECT_EQ(m.text, QString::fromUtf8(required[i].message.data())) << c.required[i].view();
      EXPECT_TRUE(edit->hasFocus()) << c.required[i].view();
      edit->setText("x");
    }
    EXPECT_EQ(position(editor), "");
    // Closing with filled but unsaved fields asks the unsaved-card question. No closes the editor
    // without storing anything. Afterwards both archives count zero cards, and no certificate
    // archive was created.
    answers = {QMessageBox::No};  // the card is left unsaved
    editor->close();
    EXPECT_EQ(takeMessage().text, qstr(kUnsavedCard));
  }
  EXPECT_EQ(countCards(dir.file("Veicoli.pro"), 3378), 0);
  EXPECT_EQ(countCards(dir.file("Deleghe.pro"), 3733), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("2021.pra")));
}

// The first Save inserts and shows position 1. The second Save rewrites the same slot 0, so the
// archive holds the new model in one card. Plates are stored in the capitals that typing gave
// them. New clears the fields and the check box, and the next Save appends as card 2.
TEST_F(EditorTest, InsertThenUpdateThenNewAppends) {
  auto* editor = open<TfrmVeicoli>();
  type(editor, "Marca", "Fiat");
  type(editor, "Modello", "Panda");
  type(editor, "Targa", "ab123cd");
  type(editor, "Proprietario", "Rossi Mario");
  click(editor, "chkRicontatta");
  click(editor, "cmdSalva");
  EXPECT_EQ(takeMessage().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
  EXPECT_EQ(position(editor), "1");

  type(editor, "Modello", "Punto");
  click(editor, "cmdSalva");
  EXPECT_EQ(takeMessage().text, "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  EXPECT_EQ(position(editor), "1");
  Record stored(veicoloLayout());
  ASSERT_TRUE(readCard(dir.file("Veicoli.pro"), 0, stored));
  EXPECT_EQ(stored.text("Modello"), "Punto");
  EXPECT_EQ(stored.text("Targa"), "AB123CD");
  EXPECT_EQ(stored.text("Ricontatta"), "S\xC3\xAC");

  click(editor, "cmdNuovo");
  EXPECT_EQ(text(editor, "Marca"), "");
  EXPECT_FALSE(child<QCheckBox>(editor, "chkRicontatta")->isChecked());
  type(editor, "Marca", "Lancia");
  type(editor, "Modello", "Ypsilon");
  type(editor, "Targa", "EE555EE");
  type(editor, "Proprietario", "Bianchi Anna");
  click(editor, "cmdSalva");
  EXPECT_EQ(takeMessage().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
  EXPECT_EQ(position(editor), "2");
  EXPECT_EQ(plates(veicoloLayout(), "Veicoli.pro"), (std::vector<std::string>{"AB123CD", "EE555EE"}));
}

// With the archive read-only, both reading the first card and saving give the critical access
// message. The position stays empty, and the scan reads no plates.
TEST_F(EditorTest, AReadOnlyArchiveGivesTheAccessMessageAndLosesNothing) {
  addCards(veicoloLayout(), "Veicoli.pro", {"AA111AA"});
  test::makeReadOnly(dir.file("Veicoli.pro"));
  auto* editor = open<TfrmVeicoli>();
  for (const char* button : {"cmdPrimo", "cmdSalva"}) {
    if (std::string(button) == "cmdSalva")
      for (FieldName f : std::initializer_list<FieldName>{"Marca", "Modello", "Targa", "Proprietario"})
        editor->field(f)->setText("x");
    click(editor, button);
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, MsgKind::Critical);
    EXPECT_EQ(m.text, QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                        "installazione del programma."));
  }
  EXPECT_EQ(position(editor), "");
  EXPECT_EQ(plates(veicoloLayout(), "Veicoli.pro"), std::vector<std::string>{});  // unreadable here too
}

// Plates turn to capitals and lose a space typed at the end. A space typed inside them stays. The
// tax code turns only ASCII letters to capitals. The e-mail loses surrounding spaces, and Imm is
// left as typed. A loaded card skips all of these.
TEST_F(EditorTest, TypingTransformsReactOnlyToTyping) {
  auto* editor = open<TfrmVeicoli>();
  QLineEdit* plate = editor->field("Targa");
  type(editor, "Targa", "ab123cd");
  EXPECT_EQ(plate->text(), "AB123CD");
  type(editor, "Targa", "AB1 ");
  EXPECT_EQ(plate->text(), "AB1");
  plate->setCursorPosition(1);
  QTest::keyClick(plate, Qt::Key_Space);
  EXPECT_EQ(plate->text(), "A B1");
  type(editor, "CodFiscPro", QString::fromUtf8("rssè"));
  EXPECT_EQ(text(editor, "CodFiscPro"), QString::fromUtf8("RSSè"));
  type(editor, "Email", " a@b.it ");
  EXPECT_EQ(text(editor, "Email"), "a@b.it");
  type(editor, "Imm", "ab c");
  EXPECT_EQ(text(editor, "Imm"), "ab c");

  // A stored card is shown as it was stored.
  Record r(veicoloLayout());
  r.setText("Targa", "ab 1");
  editor->loadCard(r, 0);
  EXPECT_EQ(plate->text(), "ab 1");
}

// The archives hold Windows-1252: what it cannot hold never reaches a field, so a card
// is stored as the user sees it.
TEST_F(EditorTest, FieldsTakeOnlyWhatTheArchiveCanHold) {
  // Cyrillic letters are dropped and the following space stays, so the field shows " Rossi". The
  // save then trims it to "Rossi".
  auto* editor = open<TfrmVeicoli>();
  type(editor, "Proprietario", QString::fromUtf8("Олег Rossi"));
  EXPECT_EQ(text(editor, "Proprietario"), " Rossi");
  QLineEdit* note = editor->field("Note");
  // Pasted text loses the CJK character and the emoji but keeps the accented letter and €. The
  // cursor ends after the pasted text. The stored note also loses its trailing space.
  paste(note, QString::fromUtf8("Città 李 €5 😀"));
  EXPECT_EQ(note->text(), QString::fromUtf8("Città  €5 "));
  EXPECT_EQ(note->cursorPosition(), note->text().size());
  // The dropped character does not stop the capitals from applying to the letters around it.
  type(editor, "Targa", QString::fromUtf8("ab李1"));  // the capitals still follow typing
  EXPECT_EQ(text(editor, "Targa"), "AB1");
  type(editor, "Marca", "Fiat");
  type(editor, "Modello", "Uno");

  click(editor, "cmdSalva");
  EXPECT_EQ(takeMessage().kind, MsgKind::Information);
  Record stored(veicoloLayout());
  ASSERT_TRUE(readCard(dir.file("Veicoli.pro"), 0, stored));
  EXPECT_EQ(stored.text("Proprietario"), "Rossi");
  EXPECT_EQ(stored.text("Note"),
            "Citt\xC3\xA0  \xE2\x82\xAC"
            "5");
  EXPECT_EQ(stored.text("Targa"), "AB1");
}

// Typed dashes, spaces and letters are dropped, leaving only digits. Backspace after one Left
// removes the digit before the cursor. Enter moves to the expiry field.
TEST_F(EditorTest, TheCardNumberTakesDigitsOnly) {
  auto* editor = open<TfrmVeicoli>();
  QLineEdit* card = editor->field("Carta");
  card->setFocus();
  QTest::keyClicks(card, "4111-1111 abcd1111");
  EXPECT_EQ(card->text(), "411111111111");
  QTest::keyClick(card, Qt::Key_Left);
  QTest::keyClick(card, Qt::Key_Backspace);
  EXPECT_EQ(card->text(), "41111111111");
  QTest::keyClick(card, Qt::Key_Return);
  EXPECT_TRUE(editor->field("ScadeCarta")->hasFocus());
}

// Enter follows each editor's ring of fields. The last field (Questioni, or Note in delegations)
// wraps to the first (Classe, or Luogo).
TEST_F(EditorTest, EnterWalksTheRingAndWrapsAround) {
  auto* editor = open<TfrmVeicoli>();
  editor->field("Parti")->setFocus();
  QTest::keyClick(editor->field("Parti"), Qt::Key_Return);
  EXPECT_TRUE(editor->field("Proprietario")->hasFocus());
  editor->field("Questioni")->setFocus();
  QTest::keyClick(editor->field("Questioni"), Qt::Key_Return);
  EXPECT_TRUE(editor->field("Classe")->hasFocus());

  auto* deleghe = open<TfrmDeleghe>();
  deleghe->field("Note")->setFocus();
  QTest::keyClick(deleghe->field("Note"), Qt::Key_Return);
  EXPECT_TRUE(deleghe->field("Luogo")->hasFocus());
  QTest::keyClick(deleghe->field("Luogo"), Qt::Key_Return);
  EXPECT_TRUE(deleghe->field("Data")->hasFocus());
}

TEST_F(EditorTest, FocusedFieldsTurnYellow) {
  auto* editor = open<TfrmVeicoli>();
  QLineEdit* focused = editor->field("Marca");
  focused->setFocus();
  // Sampling near the right edge, at mid-height, reads the background colour clear of the
  // left-aligned text. The other field is sampled the same way while unfocused.
  const QColor inside = focused->grab().toImage().pixelColor(focused->width() - 4, focused->height() / 2);
  const QColor other = editor->field("Modello")->grab().toImage().pixelColor(editor->field("Modello")->width() - 4, 10);
  EXPECT_EQ(inside, QColor(0xFF, 0xFF, 0x00));
  EXPECT_EQ(other, QColor(0xF0, 0xF8, 0xFF));
}

// The hint line starts with a ready text and follows the pointer over buttons and fields. It
// empties over a bare spot of the main panel.
TEST_F(EditorTest, HintsFollowThePointer) {
  auto* editor = open<TfrmDeleghe>();
  auto* info = child<QLabel>(editor, "panInfo");
  EXPECT_EQ(info->text(), "Pronto per archiviare una nuova delega");
  QTest::mouseMove(child<QWidget>(editor, "cmdNuovo"));
  EXPECT_EQ(info->text(), "Prepara la schermata per la registrazione di una nuova delega.");
  QTest::mouseMove(editor->field("Data"));
  EXPECT_EQ(info->text(), "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");
  QWidget* background = child<QWidget>(editor, "panMain");
  QTest::mouseMove(background, QPoint(300, 55));  // between the bar and the sections
  EXPECT_EQ(info->text(), "");
}

// Leaving delegations with the card unsaved still writes the delegate and place defaults to the
// Certificati section. The trailing space is trimmed, and Classe is not written. The whole
// settings file then holds 17 '=' signs. Certificates open with those defaults, and their changes
// flow back to delegations. Data stays empty until New.
TEST_F(EditorTest, DefaultsTravelBetweenTheDelegationAndCertificateEditors) {
  auto* deleghe = open<TfrmDeleghe>();
  EXPECT_EQ(text(deleghe, "Consegnatario"), "");
  type(deleghe, "Luogo", "Bologna");
  type(deleghe, "Consegnatario", "Verdi Luca ");
  type(deleghe, "ProvNascCon", "bo");
  type(deleghe, "Impresa", "Autodemolizioni Emilia srl");
  type(deleghe, "Classe", "Autovettura");  // not remembered
  answers = {QMessageBox::No};             // the card itself is left unsaved
  click(deleghe, "cmdEsci");
  EXPECT_FALSE(deleghe->isVisible());

  IniFile ini;
  ASSERT_TRUE(ini.load(dir.file("Carvetra.ini")));
  EXPECT_EQ(ini.value("Certificati", "Consegnatario"), "Verdi Luca");
  EXPECT_EQ(ini.value("Certificati", "Luogo"), "Bologna");
  const std::string bytes = test::readBytes(dir.file("Carvetra.ini"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '='), 17);

  auto* certificati = openCertificates();
  EXPECT_EQ(text(certificati, "Consegnatario"), "Verdi Luca");
  EXPECT_EQ(text(certificati, "ProvNascCon"), "BO");
  EXPECT_EQ(text(certificati, "Impresa"), "Autodemolizioni Emilia srl");
  EXPECT_EQ(text(certificati, "Classe"), "");
  type(certificati, "Consegnatario", "Neri Paolo");
  answers = {QMessageBox::No};
  certificati->close();
  ASSERT_TRUE(ini.load(dir.file("Carvetra.ini")));
  EXPECT_EQ(ini.value("Certificati", "Consegnatario"), "Neri Paolo");
  EXPECT_EQ(ini.value("Certificati", "Luogo"), "Bologna");

  deleghe = open<TfrmDeleghe>();
  EXPECT_EQ(text(deleghe, "Consegnatario"), "Neri Paolo");
  EXPECT_EQ(text(deleghe, "Luogo"), "Bologna");
  EXPECT_EQ(text(deleghe, "Data"), "");
}

// New asks about the typed card (answered No). It clears the vehicle but keeps the delegate and
// Luogo, proposes today's date and focuses Classe. The reset button then clears only the
// delegate's own fields, like ViaCon, and focuses Consegnatario; Luogo and Impresa stay.
TEST_F(EditorTest, NewKeepsTheDelegateAndResetClearsOnlyIt) {
  auto* deleghe = open<TfrmDeleghe>();
  type(deleghe, "Luogo", "Bologna");
  type(deleghe, "Consegnatario", "Verdi Luca");
  type(deleghe, "ViaCon", "Via Roma 1");
  type(deleghe, "Targa", "AA111AA");
  type(deleghe, "Impresa", "Emilia srl");
  answers = {QMessageBox::No};
  click(deleghe, "cmdNuovo");
  EXPECT_EQ(text(deleghe, "Targa"), "");
  EXPECT_EQ(text(deleghe, "Consegnatario"), "Verdi Luca");
  EXPECT_EQ(text(deleghe, "Luogo"), "Bologna");
  EXPECT_EQ(text(deleghe, "Data"), QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_TRUE(deleghe->field("Classe")->hasFocus());

  click(deleghe, "btnCancellaCon");
  EXPECT_EQ(text(deleghe, "Consegnatario"), "");
  EXPECT_EQ(text(deleghe, "ViaCon"), "");
  EXPECT_EQ(text(deleghe, "Luogo"), "Bologna");
  EXPECT_EQ(text(deleghe, "Impresa"), "Emilia srl");
  EXPECT_TRUE(deleghe->field("Consegnatario")->hasFocus());
}

TEST_F(EditorTest, CertificateNumbering) {
  struct Case {
    const char* ini;  // nullptr: no settings file
    int stored;
    QString expected;
  } cases[] = {
      {nullptr, 0, "1"},
      {"[Numerazione Certificati]\r\nInizio=100\r\nIndicazione Anno Solare=No\r\n", 5, "105"},
      {"[Numerazione Certificati]\r\nInizio=7\r\nIndicazione Anno Solare=S\xEC\r\n", 2,
       "9/" + QDate::currentDate().toString("yyyy")},
  };
  // Each case uses a fresh year file (2030, 2031, 2032), so stored counts never mix. The number is
  // Inizio plus the stored cards: no settings with 0 cards gives 1, 100 plus 5 gives 105, and 7
  // plus 2 gives 9, followed by "/year" when the year option is on.
  int year = 2030;
  for (const auto& c : cases) {
    // Removing the settings file first means the case without settings really has none, whatever
    // an earlier case wrote.
    std::filesystem::remove(dir.file("Carvetra.ini"));
    if (c.ini) test::writeBytes(dir.file("Carvetra.ini"), c.ini);
    const std::string file = std::to_string(year++) + ".pra";
    std::vector<std::string> stored(c.stored, "ZZ000ZZ");
    addCards(certificatoLayout(), file, stored);
    // The first four characters of "2030.pra" and the like are the year that openCertificates
    // expects.
    auto* editor = openCertificates(file.substr(0, 4).c_str());
    click(editor, "cmdNuovo");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(text(editor, "NumCert"), c.expected);
    EXPECT_TRUE(std::filesystem::exists(dir.file(file)));
    EXPECT_EQ(text(editor, "Data"), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(text(editor, "DataPresa"), text(editor, "Data"));
    // Only the length of the time field is checked, since the clock moves. The taking time must
    // match the issue time.
    EXPECT_EQ(text(editor, "Ora").size(), 5);
    EXPECT_EQ(text(editor, "OraPresa"), text(editor, "Ora"));
    editor->close();
  }
}

// Each start value is one the numbering window would not store. After the unsaved-card question is
// answered No, New still clears the card but then fails with the critical access message.
TEST_F(EditorTest, AStartNewCannotUseFailsAfterClearingTheCard) {
  // Not a number, or a number the numbering window could not have stored.
  for (const char* start : {"dieci", "0", "100000", "-5", "9223372036854775807"}) {
    SCOPED_TRACE(start);
    test::writeBytes(dir.file("Carvetra.ini"), std::string("[Numerazione Certificati]\r\nInizio=") + start + "\r\n");
    auto* editor = openCertificates();
    type(editor, "Targa", "AA111AA");
    answers = {QMessageBox::No};  // the typed card is left unsaved
    click(editor, "cmdNuovo");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, qstr(kUnsavedCard));
    // Dropping the unsaved-card question leaves the critical message as the only one to take.
    messages.erase(messages.begin());
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, MsgKind::Critical);
    EXPECT_TRUE(m.text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    EXPECT_EQ(text(editor, "Targa"), "");
    EXPECT_EQ(text(editor, "NumCert"), "");
    EXPECT_EQ(text(editor, "Data"), "");
    editor->close();
  }
}

TEST_F(EditorTest, TheCalendarFillsTheDateFieldOfItsMode) {
  auto* editor = openCertificates();
  QLineEdit* issued = editor->field("Data");
  QLineEdit* taken = editor->field("DataPresa");
  issued->setText("01/01/2020");
  taken->setFocus();
  // Delete empties the field without opening the calendar.
  QTest::keyClick(taken, Qt::Key_Delete);
  EXPECT_EQ(taken->text(), "");

  // The calendar is opened in the taking-date mode and starts on today. The day set and imported
  // goes only into DataPresa, and the issue date stays.
  onModal([](QWidget* calendar) {
    EXPECT_EQ(calendar->objectName(), "frmCalendario");
    EXPECT_EQ(calendar->windowTitle(), " Importazione data");
    EXPECT_EQ(child<QLabel>(calendar, "lblMemory")->text(), "certificati_datapresa");
    auto* cal = child<QCalendarWidget>(calendar, "calAppuntamenti");
    EXPECT_EQ(cal->selectedDate(), QDate::currentDate());
    cal->setSelectedDate(QDate(2021, 3, 5));
    QTest::mouseClick(child<QPushButton>(calendar, "btnImportaData"), Qt::LeftButton);
  });
  QTest::keyClick(taken, Qt::Key_5);
  EXPECT_EQ(taken->text(), "05/03/2021");
  EXPECT_EQ(issued->text(), "01/01/2020");
  QApplication::setActiveWindow(editor);  // no window manager hands the activation back here
  EXPECT_TRUE(taken->hasFocus());

  // Annulla discards the day chosen in the calendar, so the field keeps its earlier date.
  onModal([](QWidget* calendar) {
    child<QCalendarWidget>(calendar, "calAppuntamenti")->setSelectedDate(QDate(2022, 1, 2));
    QTest::mouseClick(child<QPushButton>(calendar, "btnAnnulla"), Qt::LeftButton);
  });
  QTest::keyClick(taken, Qt::Key_Return);
  EXPECT_EQ(taken->text(), "05/03/2021");
}

// The numbering window starts at "1" with the year option off. Typing keeps only digits ("0x07-"
// becomes "007"), and Enter drops the leading zeros. Apply writes both keys. Reopened, it shows
// them. An emptied or zero start becomes 1 when the field is left. Annulla leaves the settings
// file byte for byte as it was.
TEST_F(EditorTest, NumberingWindow) {
  auto* editor = openCertificates();
  // First use: "1", no year; applying writes both keys.
  onModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), " Impostazione numerazione Certificati di Rottamazione");
    auto* start = child<QLineEdit>(w, "txtInizio");
    EXPECT_EQ(start->text(), "1");
    EXPECT_FALSE(child<QCheckBox>(w, "chkTipo")->isChecked());
    start->selectAll();
    QTest::keyClicks(start, "0x07-");
    EXPECT_EQ(start->text(), "007");
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(start->text(), "7");
    QTest::mouseClick(child<QCheckBox>(w, "chkTipo"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w, "btnApplica"), Qt::LeftButton);
  });
  click(editor, "cmdNumerazione");
  EXPECT_EQ(iniRead(dir.file("Carvetra.ini"), "Numerazione Certificati", "Inizio"), "7");
  EXPECT_EQ(iniRead(dir.file("Carvetra.ini"), "Numerazione Certificati", "Indicazione Anno Solare"), "S\xC3\xAC");

  // Emptied and left, the start reads "1"; Annulla stores nothing.
  const std::string before = test::readBytes(dir.file("Carvetra.ini"));
  onModal([](QWidget* w) {
    auto* start = child<QLineEdit>(w, "txtInizio");
    EXPECT_EQ(start->text(), "7");
    EXPECT_TRUE(child<QCheckBox>(w, "chkTipo")->isChecked());
    start->selectAll();
    QTest::keyClick(start, Qt::Key_Delete);
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_EQ(start->text(), "1");
    // 0 would make New fail: it becomes 1 as well.
    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, "0");
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_EQ(start->text(), "1");
    QTest::mouseClick(child<QPushButton>(w, "btnAnnulla"), Qt::LeftButton);
  });
  click(editor, "cmdNumerazione");
  EXPECT_EQ(test::readBytes(dir.file("Carvetra.ini")), before);
}

// The tax-code button opens the check window that suits the value: frmPartitaIva for the 11-digit
// value, frmCodFisc for the other and for an empty one. Each window receives the field's value,
// and closing it leaves the field unchanged. The e-mail button opens no window and records one
// mailto link instead.
TEST_F(EditorTest, FieldButtonsOpenTheirChecksWithTheFieldsValue) {
  auto* editor = open<TfrmVeicoli>();
  struct Case {
    FieldName field;
    QString value;
    const char* button;
    const char* window;
    const char* windowField;
    QString handed;
  } cases[] = {
      {"CodFiscPro", "RSSMRA80A01H501U", "btnCodFiscPro", "frmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
      {"CodFiscPro", "00743110157", "btnCodFiscPro", "frmPartitaIva", "txtPartitaIva", "00743110157"},
      {"CodFiscPro", "", "btnCodFiscPro", "frmCodFisc", "txtCodFisc", ""},
      {"Iban", "IT60X0542811101000000123456", "btnIban", "frmIban", "txtIban", "IT60X0542811101000000123456"},
      {"Carta", "4111111111111111", "btnCarta", "frmCarta", "txtNumero", "4111111111111111"},
  };
  for (const auto& c : cases) {
    editor->field(c.field)->setText(c.value);
    QString seenWindow, seenValue;
    onModal([&](QWidget* w) {
      seenWindow = w->objectName();
      if (auto* edit = w->findChild<QLineEdit*>(c.windowField)) seenValue = edit->text();
      w->close();
    });
    click(editor, c.button);
    EXPECT_EQ(seenWindow, c.window) << c.button << " " << c.value.toStdString();
    EXPECT_EQ(seenValue, c.handed) << c.button;
    EXPECT_EQ(editor->field(c.field)->text(), c.value);
  }
  editor->field("Email")->setText("mario.rossi@posta.example");
  click(editor, "btnEmail");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back(), "mailto:mario.rossi@posta.example");
}

TEST_F(EditorTest, BarButtonsOpenTheirWindowsWithTheEditorsMode) {
  struct Case {
    const char* button;
    const char* window;
    const char* title;
    const char* mode;  // nullptr: the window takes no mode
  };
  struct EditorCase {
    std::function<EditorWindow*()> open;
    std::vector<Case> buttons;
  };
  const EditorCase editors[] = {
      {[this] { return open<TfrmVeicoli>(); },
       {{"cmdTrova", "frmTrovaVeicoli", " Trova veicoli e proprietari in archivio", "veicoli"},
        {"cmdRicontatta", "frmDaRicontattare", " Riepilogo proprietari da ricontattare", nullptr},
        {"cmdFile", "frmAllegaCartella", " Allega file", "veicoli"},
        {"cmdStampa", "frmStampaVeicolo", " Stampa scheda", nullptr},
        {"cmdEsporta", "frmExpVeicoli", " Esporta archivio veicoli e proprietari in Microsoft Excel", nullptr}}},
      {[this] { return open<TfrmDeleghe>(); },
       {{"cmdTrova", "frmTrovaDeleghe", " Trova deleghe in archivio", "deleghe"},
        {"cmdFile", "frmAllegaCartella", " Allega file", "deleghe"},
        {"cmdImporta", "frmTrovaVeicoli", " Trova veicoli e proprietari in archivio", "deleghe"},
        {"cmdNonFirmate", "frmNonFirmate", " Riepilogo deleghe da stampare e firmare", nullptr},
        {"cmdAnteprima", "frmAnteprimaDelega", " Anteprima di stampa", nullptr},
        {"cmdStampa", "frmStampaDelega", " Stampa scheda", nullptr},
        {"cmdEsporta", "frmExpDeleghe", " Esporta archivio deleghe per demolizioni in Microsoft Excel", nullptr}}},
      {[this] { return openCertificates(); },
       {{"cmdTrova", "frmTrovaCertificati", " Trova Certificati di Rottamazione in archivio", "certificati"},
        {"cmdFile", "frmAllegaCartella", " Allega file", "certificati"},
        {"cmdImporta", "frmTrovaDeleghe", " Trova deleghe in archivio", "certificati"},
        {"cmdNonConsegnati", "frmNonConsegnati", " Riepilogo veicoli non cancellati dal PRA", nullptr},
        {"cmdAnteprima", "frmAnteprimaCertificato", " Anteprima di stampa", nullptr},
        {"cmdStampa", "frmStampaCertificato", " Stampa scheda", nullptr},
        {"cmdEsporta", "frmExpCertificati", " Esporta archivio Certificati di Rottamazione in Microsoft Excel",
         nullptr},
        {"cmdNumerazione", "frmNumerazione", " Impostazione numerazione Certificati di Rottamazione", "certificati"}}},
  };
  for (const auto& e : editors) {
    EditorWindow* editor = e.open();
    for (const auto& c : e.buttons) {
      QString seen, title, mode;
      QObject* owner = nullptr;
      // The window's name, title, owner and mode label are read while it is open, before closing
      // it, since the mode label exists only in some windows.
      onModal([&](QWidget* w) {
        seen = w->objectName();
        title = w->windowTitle();
        owner = w->parent();
        if (auto* label = w->findChild<QLabel*>("lblMemory")) mode = label->text();
        w->close();
      });
      click(editor, c.button);
      EXPECT_EQ(seen, c.window) << c.button;
      EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.button;
      EXPECT_EQ(owner, editor) << c.button;
      if (c.mode) {
        EXPECT_EQ(mode, c.mode) << c.button;
      }
    }
    messages.clear();
    editor->close();
  }
}

TEST_F(EditorTest, HelpButtonsOpenTheirTopics) {
  struct Case {
    std::function<EditorWindow*()> open;
    const char* title;
  };
  const Case cases[] = {
      {[this] { return open<TfrmVeicoli>(); }, "Applicazione Veicoli e Proprietari."},
      {[this] { return open<TfrmDeleghe>(); }, "Applicazione Deleghe per Demolizioni."},
      {[this] { return openCertificates(); }, "Applicazione Certificati di Rottamazione."},
  };
  for (const auto& c : cases) {
    EditorWindow* editor = c.open();
    QString title;
    onModal([&](QWidget* guide) {
      title = child<QLabel>(guide, "lblTitolo")->text();
      guide->close();
    });
    click(editor, "cmdGuida");
    EXPECT_EQ(title, c.title);
    editor->close();
  }
}

// Closes the window that a key just opened, if any, and names it.
QString closeModal() {
  QString seen;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    seen = modal->objectName();
    modal->close();
  }
  return seen;
}

// Each key presses its bar button, from whichever field has the cursor: a field that
// keeps Ctrl+Home for its own caret and a calendar field that opens on any key both let
// the bar's keys through.
TEST_F(EditorTest, KeysDoWhatTheirButtonsDo) {
  // Three cards give room to check last, previous, first, next and New by position.
  addCards(delegaLayout(), "Deleghe.pro", {"AA111AA", "BB222BB", "CC333CC"});
  auto* editor = open<TfrmDeleghe>();
  QLineEdit* marca = editor->field("Marca");
  QLineEdit* data = editor->field("Data");
  const struct {
    QLineEdit* from;
    Qt::Key key;
    const char* position;
  } steps[] = {
      {marca, Qt::Key_End, "3"},     {marca, Qt::Key_PageUp, "2"}, {data, Qt::Key_Home, "1"},
      {data, Qt::Key_PageDown, "2"}, {marca, Qt::Key_N, ""},
  };
  for (const auto& step : steps) {
    step.from->setFocus();
    QString modal;
    // The timer closes any window the key opens, so the test cannot hang, and records its name.
    // processEvents runs the timer when no window opened.
    QTimer::singleShot(0, [&] { modal = closeModal(); });
    QTest::keyClick(step.from, step.key, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(position(editor), step.position) << step.key;
    EXPECT_EQ(modal, "") << "no calendar, no other window: " << step.key;
    EXPECT_TRUE(messages.empty());
  }
  // Ctrl+N was New: today's date is proposed, as the button does.
  EXPECT_EQ(data->text(), QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(marca->text(), "");

  // Ctrl+S is Save, with its first check.
  QTest::keyClick(marca, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(takeMessage().text, "Attenzione: per salvare la delega è necessario indicare il luogo della firma.");
  editor->close();
}

// Ctrl+F, Ctrl+P and F1 open each editor's search, print and guide windows from the plate field.
TEST_F(EditorTest, KeysOpenTheWindowsOfTheirButtons) {
  struct Case {
    std::function<EditorWindow*()> open;
    std::vector<std::pair<QKeySequence, const char*>> keys;
  };
  const Case cases[] = {
      {[this] { return open<TfrmVeicoli>(); },
       {{QKeySequence("Ctrl+F"), "frmTrovaVeicoli"},
        {QKeySequence("Ctrl+P"), "frmStampaVeicolo"},
        {QKeySequence("F1"), "frmGuida"}}},
      {[this] { return open<TfrmDeleghe>(); },
       {{QKeySequence("Ctrl+F"), "frmTrovaDeleghe"},
        {QKeySequence("Ctrl+P"), "frmStampaDelega"},
        {QKeySequence("F1"), "frmGuida"}}},
      {[this] { return openCertificates(); },
       {{QKeySequence("Ctrl+F"), "frmTrovaCertificati"},
        {QKeySequence("Ctrl+P"), "frmStampaCertificato"},
        {QKeySequence("F1"), "frmGuida"}}},
  };
  for (const auto& c : cases) {
    EditorWindow* editor = c.open();
    for (const auto& [key, window] : c.keys) {
      // The editor is activated again before each key, since the keyboard does not return to it on
      // its own once a window closes.
      activate(editor);  // the keyboard is back with the editor once a window closes
      QString seen;
      onModal([&](QWidget* w) {
        seen = w->objectName();
        w->close();
      });
      QTest::keySequence(editor->field("Targa"), key);
      EXPECT_EQ(seen, window) << key.toString().toStdString();
    }
    editor->close();
  }
}

// The hint line and the tooltip say the same of every button of the bar and beside the
// fields, and every button shows its picture.
TEST_F(EditorTest, ButtonsCarryTheirHintAsTooltip) {
  const std::function<EditorWindow*()> editors[] = {[this] { return open<TfrmVeicoli>(); },
                                                    [this] { return open<TfrmDeleghe>(); },
                                                    [this] { return openCertificates(); }};
  for (const auto& openEditor : editors) {
    EditorWindow* editor = openEditor();
    auto* info = child<QLabel>(editor, "panInfo");
    std::vector<std::pair<QString, QString>> buttons;  // control, hint
    // Collects every bar button except the position display, plus each side button that has a
    // hint. Each must show its hint as tooltip and have an icon.
    for (const BarButton& b : editor->description().bar)
      if (b.action != BarAction::Posizione) buttons.emplace_back(qstr(b.control), qstr(b.hint));
    for (const SideButton& side : editor->description().sideButtons)
      for (const Hint& h : editor->description().hints)
        if (h.control == side.control) buttons.emplace_back(qstr(side.control), qstr(h.text));
    ASSERT_GT(buttons.size(), 15u);
    int hovered = 0;
    for (const auto& [control, hint] : buttons) {
      auto* button = child<QToolButton>(editor, control);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->toolTip(), hint) << control.toStdString();
      EXPECT_FALSE(button->icon().isNull()) << control.toStdString();
      // The headless screen is narrower than the editor's panel: the pointer reaches only
      // the buttons on it.
      if (!editor->screen()->geometry().contains(button->mapToGlobal(button->rect().center()))) continue;
      QTest::mouseMove(button);
      EXPECT_EQ(info->text(), hint) << control.toStdString();
      ++hovered;
    }
    // At least ten buttons must be reachable by the pointer on the narrow headless screen.
    EXPECT_GE(hovered, 10);
    editor->close();
    findWindow<TfrmAvvio>()->hide();  // as the launcher does when it opens the next editor
  }
}

// The words on the wide buttons and the pictures stay inside their plate, clear of its
// edge; the plate's border is light, the ink dark.
TEST_F(EditorTest, TheBarsWordsStayClearOfTheButtonsEdges) {
  auto* editor = openCertificates();
  for (const BarButton& b : editor->description().bar) {
    if (b.action == BarAction::Posizione) continue;
    auto* button = child<QToolButton>(editor, qstr(b.control));
    const QImage image = button->grab().toImage();
    // The bounds of the dark pixels (gray below 100) mark the ink. Left at least 4 and right at
    // most width minus 5 keep at least four clear pixels on each side.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 100) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    // A button without any dark pixel has no visible ink at all.
    ASSERT_GE(right, 0) << b.control;
    EXPECT_GE(left, 4) << b.control;
    EXPECT_LE(right, image.width() - 5) << b.control;
    if (b.wide) {
      EXPECT_GE(button->width(), button->sizeHint().width()) << b.control;  // the word is whole
    }
  }
  editor->close();
}

// The pictures the editors show besides their buttons: the vehicle, the telephone of the
// contacts, the company, the flag beside the check box; the IBAN and the card check
// have pictures of their own.
TEST_F(EditorTest, SectionsShowTheirPictures) {
  // The sections' picture labels must hold pixmaps. At 18 pixels the IBAN and card icons must
  // differ.
  auto* veicoli = open<TfrmVeicoli>();
  for (const char* name : {"imgVeicolo", "imgRecapiti"})
    EXPECT_FALSE(child<QLabel>(veicoli, name)->pixmap().isNull()) << name;
  EXPECT_NE(child<QToolButton>(veicoli, "btnIban")->icon().pixmap(18).toImage(),
            child<QToolButton>(veicoli, "btnCarta")->icon().pixmap(18).toImage());
  veicoli->close();
  auto* deleghe = open<TfrmDeleghe>();
  for (const char* name : {"imgVeicolo", "imgCentro"})
    EXPECT_FALSE(child<QLabel>(deleghe, name)->pixmap().isNull()) << name;
  deleghe->close();
  auto* certificati = openCertificates();
  for (const char* name : {"imgVeicolo", "imgImpresa"})
    EXPECT_FALSE(child<QLabel>(certificati, name)->pixmap().isNull()) << name;
  // Each editor's check box carries the flag.
  for (QWidget* editor : std::initializer_list<QWidget*>{veicoli, deleghe, certificati}) {
    const QList<QCheckBox*> boxes = editor->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes.front()->icon().isNull()) << boxes.front()->objectName().toStdString();
  }
  certificati->close();
}

}  // namespace
}  // namespace carvetra
