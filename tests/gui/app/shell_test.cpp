/*
 * Drives the program's start-up and first windows through the test fixture. It checks that
 * start-up creates both archives and only the login window, and that it removes only the program's
 * own day-old temporary files. It checks that shared windows are made once when first asked for,
 * and that windows for one use are named after their class and owned by their opener. It then
 * exercises Italian translations, login, password change and the move from the launcher to the
 * year window and editors. Each fixture writes any stored password or data folder before calling
 * startProgram, because the program reads them while starting, and only then looks windows up.
 */
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <chrono>
#include <filesystem>

#include "core/app/crypt.h"
#include "core/app/password_file.h"
#include "core/ini/ini.h"
#include "gui/app/application.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmpassword.h"
#include "gui/app/frmsplash.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/checkers/frmpartitaiva.h"
#include "gui/documents/frmanteprimacertificato.h"
#include "gui/documents/frmanteprimadelega.h"
#include "gui/documents/frmstampacertificato.h"
#include "gui/documents/frmstampadelega.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcalendario.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmnumerazione.h"
#include "gui/editors/frmveicoli.h"
#include "gui/help/frmguida.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpcertificati.h"
#include "gui/search/frmexpdeleghe.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmnonconsegnati.h"
#include "gui/search/frmnonfirmate.h"
#include "gui/search/frmtrovacertificati.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/search/frmtrovaveicoli.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

using test::GuiFixture;

// The class and title each window carries, or nullptr where the title names the product.
void expectWindow(const QWidget* w, const char* name, const char* title) {
  // ASSERT in a void helper only returns from the helper, so a null window skips the checks below
  // while the calling test goes on.
  ASSERT_NE(w, nullptr) << name;
  EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
  // The meta class name carries the namespace and a "T" before the object name: "frmAvvio" must
  // come from carvetra::TfrmAvvio.
  EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), QStringLiteral("carvetra::T") + name);
  // With no title given, only the product prefix is checked, leading blank included.
  if (title)
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(title)) << name;
  else
    EXPECT_TRUE(w->windowTitle().startsWith(" Carvetra")) << name;
}

TEST_F(GuiFixture, StartUpMakesOnlyTheLoginWindowAndCreatesTheArchives) {
  // Start with no password file written: start-up alone must make the archives and the login.
  startProgram();
  // As when the pending lists were made at start: both archives exist, empty.
  for (const char* archive : {"Veicoli.pro", "Deleghe.pro"}) {
    // Each archive must exist and be zero bytes long, not merely be present.
    EXPECT_TRUE(std::filesystem::exists(dir.file(archive))) << archive;
    EXPECT_EQ(test::readBytes(dir.file(archive)).size(), 0u) << archive;
  }
  // Only the login is made at start; the test below checks the rest grow this list one by one.
  ASSERT_EQ(program->made().size(), 1u);
  expectWindow(program->login(), "frmPassword", nullptr);
  // Only widgets named "frm..." count, so Qt's own top-level widgets don't spoil the comparison.
  QStringList windows;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName().startsWith("frm")) windows << w->objectName();
  EXPECT_EQ(windows, QStringList{"frmPassword"});
}

// A program killed while it replaced a file left a temporary one of its own: the next
// start removes it once nobody has touched it for a day, and nothing else.
TEST_F(GuiFixture, StartUpRemovesTheProgramsOwnTemporaryFilesOlderThanADay) {
  const std::string attachments = dir.file("Documenti_Allegati");
  std::filesystem::create_directory(attachments);
  // The program's temporary names are ".carvetra-" plus six characters, both in the data folder
  // and in the attachments subfolder.
  const std::string old[] = {dir.file(".carvetra-a1B2c3"), attachments + "/.carvetra-Zz9y8X"};
  // kept[0] matches the pattern but stays fresh; the others are aged yet differ in length, name or
  // prefix.
  const std::string kept[] = {dir.file(".carvetra-q7W8e9"), dir.file(".carvetra-old"), attachments + "/verbale.pdf",
                              dir.file("Veicoli.pro.tmp-a1B2c3")};
  for (const std::string& f : old) test::writeBytes(f, "left by a kill");
  for (const std::string& f : kept) test::writeBytes(f, "someone's");
  // Forty-eight hours is well past the one-day limit, so age alone can't save the old files.
  const auto twoDaysAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  for (const std::string& f : old) std::filesystem::last_write_time(f, twoDaysAgo);
  // Old, but not the program's: a name of another length, another program's leftover.
  for (std::size_t i = 1; i < std::size(kept); ++i) std::filesystem::last_write_time(kept[i], twoDaysAgo);

  startProgram();
  // Both old leftovers must be gone, the one in the subfolder too.
  for (const std::string& f : old) EXPECT_FALSE(std::filesystem::exists(f)) << f;
  // Kept files must still hold their bytes exactly, not merely exist.
  for (const std::string& f : kept) EXPECT_EQ(test::readBytes(f), "someone's") << f;
}

TEST_F(GuiFixture, EachLongLivedWindowIsMadeOnceWhenFirstAskedFor) {
  startProgram();
  // Shared windows and the titles they carry; the launcher's null title only needs the product
  // prefix.
  const char* expected[][2] = {
      {"frmCertificati", " Carvetra - Certificati di Rottamazione"},
      {"frmAvvio", nullptr},
      {"frmCambiaPassword", " Cambia password"},
      {"frmMenuCertificati", " Carvetra - Certificati di Rottamazione"},
      {"frmDeleghe", " Carvetra - Deleghe per Demolizioni"},
      {"frmVeicoli", " Carvetra - Veicoli e Proprietari"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // The first request makes the window; it must be top-level, with no parent.
    QWidget* w = sharedWindow(expected[i][0]);
    expectWindow(w, expected[i][0], expected[i][1]);
    EXPECT_EQ(w->parentWidget(), nullptr) << expected[i][0];
    // Asking again must hand back the same window, not make a second one.
    EXPECT_EQ(sharedWindow(expected[i][0]), w) << expected[i][0];
    // The login plus one window per round: after frmCertificati (i = 0) the list holds 2. ASSERT,
    // since back() below relies on the count.
    ASSERT_EQ(program->made().size(), i + 2);
    EXPECT_EQ(program->made().back().get(), w);
  }
  // The guide is not a shared window, so asking for it gives nothing and makes nothing.
  EXPECT_EQ(sharedWindow("frmGuida"), nullptr);
}

// Turns each window class into a plain function that builds it on an owner, so one table can list
// every class.
template <class T>
QWidget* made(QWidget* owner) {
  return new T(owner);
}

// Each window for one use is made by the window that opens it, owned by it, hidden until
// shown; it is named after its class (TfrmX is "frmX") and its title starts with a blank.
// The titles themselves are checked where the windows are opened and used.
TEST_F(GuiFixture, EachWindowForOneUseIsNamedAfterItsClassAndOwnedByItsOpener) {
  startProgram();
  using Make = QWidget* (*)(QWidget*);
  // Pairs each shared window with the one-use windows it opens, which are made here on it as the
  // program would.
  const struct {
    const char* owner;
    std::vector<Make> windows;
  } cases[] = {
      {"frmAvvio", {made<TfrmGuida>, made<TfrmInfo>, made<TfrmSplash>}},
      {"frmCertificati",
       {made<TfrmAllegaCartella>, made<TfrmCalendario>, made<TfrmCodFisc>, made<TfrmPartitaIva>, made<TfrmNumerazione>,
        made<TfrmExpCertificati>, made<TfrmNonConsegnati>, made<TfrmTrovaCertificati>, made<TfrmAnteprimaCertificato>,
        made<TfrmStampaCertificato>}},
      {"frmDeleghe",
       {made<TfrmNonFirmate>, made<TfrmTrovaDeleghe>, made<TfrmExpDeleghe>, made<TfrmAnteprimaDelega>,
        made<TfrmStampaDelega>}},
      {"frmVeicoli",
       {made<TfrmCarta>, made<TfrmIban>, made<TfrmDaRicontattare>, made<TfrmTrovaVeicoli>, made<TfrmExpVeicoli>,
        made<TfrmStampaVeicolo>}},
  };
  for (const auto& c : cases) {
    // Asking for the owner makes it if needed, so the owner exists before its children.
    QWidget* owner = sharedWindow(c.owner);
    for (Make make : c.windows) {
      // unique_ptr deletes each window at the end of the round; a deleted child leaves its
      // parent's child list, so the owner never deletes it twice.
      std::unique_ptr<QWidget> w(make(owner));
      const QString className = QString::fromLatin1(w->metaObject()->className());
      ASSERT_TRUE(className.startsWith("carvetra::Tfrm")) << className.toStdString();
      // The object name is the class name without "carvetra::T": carvetra::TfrmIban gives
      // "frmIban".
      EXPECT_EQ(w->objectName(), className.mid(QStringLiteral("carvetra::T").size()));
      // A lone blank would pass startsWith, so the title must hold more than the blank.
      EXPECT_TRUE(w->windowTitle().startsWith(' ') && w->windowTitle().size() > 1) << className.toStdString();
      EXPECT_EQ(w->parentWidget(), owner) << className.toStdString();
      // Building a window must not show it.
      EXPECT_FALSE(w->isVisible()) << className.toStdString();
    }
  }
  // No window may show a message while it is built.
  EXPECT_TRUE(messages.empty());
}

// Plain test with no fixture: it needs the application object qApp to exist already.
TEST(Italian, QtsOwnButtonsAndCalendarSpeakItalian) {
  installItalian(*qApp);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Mnemonic markers are stripped so the comparison doesn't depend on where the accelerator sits.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("Sì"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annulla");
  // Qt numbers months and days from 1, so 3 is March and 1 is Monday.
  EXPECT_EQ(QLocale().monthName(3), "marzo");
  EXPECT_EQ(QLocale().dayName(1), QString::fromUtf8("lunedì"));
}

class LoginTest : public GuiFixture {
 protected:
  // The password is written before the program starts, since the login window reads the file.
  void SetUp() override {
    GuiFixture::SetUp();
    // The stored form is the normalised one, the capitals that the change tests below read back.
    ASSERT_TRUE(writeStoredPassword(dir.file("unins000.dll"), normalisedPassword("lanternablusud")));
    startProgram();
    login = findWindow<TfrmPassword>();
    // Activation gives the field focus, so simulated keys reach it.
    activate(login);
    field = child<QLineEdit>(login, "txtPassword");
    ok = child<QPushButton>(login, "cmdOK");
  }
  TfrmPassword* login = nullptr;
  QLineEdit* field = nullptr;
  QPushButton* ok = nullptr;
};

TEST_F(LoginTest, ThePasswordInAnyLetterCaseOpensTheLauncher) {
  // Lower case, mixed case, and capitals with blanks around them: all must open the launcher.
  for (const char* typed : {"lanternablusud", "LanternaBluSud", "  LANTERNABLUSUD "}) {
    // Each round starts from a fresh login, since the previous one hid it.
    login->showAgain();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(messages.empty()) << typed;
    EXPECT_TRUE(findWindow<TfrmAvvio>()->isVisible()) << typed;
    EXPECT_FALSE(login->isVisible()) << typed;
    // Hiding the launcher stops the next round's check from passing on this round's window.
    findWindow<TfrmAvvio>()->hide();
  }
}

TEST_F(LoginTest, AWrongPasswordEmptiesTheFieldAndDisablesOk) {
  // OK stays disabled while the field is empty.
  EXPECT_FALSE(ok->isEnabled());
  QTest::keyClicks(field, "sbagliata");
  EXPECT_TRUE(ok->isEnabled());
  QTest::mouseClick(ok, Qt::LeftButton);
  // takeMessage removes the captured message, so later checks that nothing was shown hold.
  const ShownMessage m = takeMessage();
  EXPECT_EQ(m.kind, MsgKind::Plain);
  EXPECT_EQ(m.text, "Attenzione: password errata.");
  // A wrong password empties the field, and the empty field disables OK again.
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_TRUE(login->isVisible());
  EXPECT_FALSE(findWindow<TfrmAvvio>()->isVisible());
}

// Enter on an empty field, then on three blanks: blanks count as empty, so nothing is tried.
TEST_F(LoginTest, EnterOnBlanksDoesNothing) {
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClicks(field, "   ");
  EXPECT_FALSE(ok->isEnabled());
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(login->isVisible());
}

// With no password file, the right password gets the same reply as a wrong one.
TEST_F(LoginTest, MissingOrDamagedPasswordFile) {
  std::filesystem::remove(dir.file("unins000.dll"));
  QTest::keyClicks(field, "lanternablusud");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(takeMessage().text, "Attenzione: password errata.");

  // A file with the right section but a value the reader refuses gives a different, read-error
  // reply.
  test::writeBytes(dir.file("unins000.dll"), "[Accesso]\r\nValore=D9Z1\r\n");
  // The field was emptied by the failed try, so the password is typed into an empty field again.
  QTest::keyClicks(field, "lanternablusud");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(takeMessage().text, QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di "
                                                  "lettura della password. Si consiglia di reinstallare il software."));
  EXPECT_TRUE(login->isVisible());
}

TEST_F(LoginTest, ExitEndsTheProgram) {
  QTest::mouseClick(child<QPushButton>(login, "cmdEsci"), Qt::LeftButton);
  // ended counts the requests to end the program; Esci makes exactly one.
  EXPECT_EQ(ended, 1);
}

// A Windows share can present the folder's name in its own code page ("caff\xE8", not
// UTF-8). The program keeps the name's bytes, so it reads the password and makes the
// archives in that very folder.
class ForeignFolderName : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // The folder is made and set as the data folder before start, so the program works there from
    // the first read.
    std::filesystem::create_directory(folder);
    setDataFolder(folder);
    ASSERT_TRUE(writeStoredPassword(folder + "/unins000.dll", normalisedPassword("lanternablusud")));
    startProgram();
  }
  // An in-class initializer, so the name is ready before SetUp runs; 0xE8 alone is not valid
  // UTF-8.
  const std::string folder = dir.file("caff\xE8");
};

TEST_F(ForeignFolderName, TheRightPasswordOpensTheLauncherAndTheArchivesAreMadeThere) {
  // The archives must appear inside that very folder, its name's bytes kept.
  EXPECT_TRUE(std::filesystem::exists(folder + "/Veicoli.pro"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/Deleghe.pro"));
  auto* login = findWindow<TfrmPassword>();
  activate(login);
  auto* field = child<QLineEdit>(login, "txtPassword");
  QTest::keyClicks(field, "lanternablusud");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(findWindow<TfrmAvvio>()->isVisible());
}

class ChangePasswordTest : public LoginTest {
 protected:
  // Starts from the login with a known password and opens the change window from it.
  void SetUp() override {
    LoginTest::SetUp();
    QTest::mouseClick(child<QPushButton>(login, "btnCambiaPassword"), Qt::LeftButton);
    change = findWindow<TfrmCambiaPassword>();
    activate(change);
    oldField = child<QLineEdit>(change, "txtPasswordOld");
    newField = child<QLineEdit>(change, "txtPasswordNew");
    confirm = child<QLineEdit>(change, "txtConferma");
    changeOk = child<QPushButton>(change, "cmdOK");
  }
  // Types into the three fields in order: old, new, confirmation.
  void fill(const char* oldText, const char* newText, const char* confirmText) {
    QTest::keyClicks(oldField, oldText);
    QTest::keyClicks(newField, newText);
    QTest::keyClicks(confirm, confirmText);
  }
  // An unreadable file gives a marker string, so the comparison fails readably instead of reading
  // an empty optional.
  std::string stored() { return readStoredPassword(dir.file("unins000.dll")).value_or("<illeggibile>"); }

  TfrmCambiaPassword* change = nullptr;
  QLineEdit *oldField = nullptr, *newField = nullptr, *confirm = nullptr;
  QPushButton* changeOk = nullptr;
};

TEST_F(ChangePasswordTest, OkIsEnabledOnlyWithAllThreeFields) {
  EXPECT_TRUE(change->isVisible());
  // The login hides while the change window is open.
  EXPECT_FALSE(login->isVisible());
  QTest::keyClicks(oldField, "a");
  QTest::keyClicks(newField, "b");
  EXPECT_FALSE(changeOk->isEnabled());
  // A blank alone in the confirmation doesn't count as filled.
  QTest::keyClicks(confirm, " ");
  EXPECT_FALSE(changeOk->isEnabled());
  QTest::keyClicks(confirm, "b");
  EXPECT_TRUE(changeOk->isEnabled());
}

// Enter must only move focus, old to new to confirmation and back to old, and never send the
// change.
TEST_F(ChangePasswordTest, EnterWalksTheFieldsRoundAndNeverSubmits) {
  fill("lanternablusud", "nuova", "nuova");
  oldField->setFocus();
  QTest::keyClick(oldField, Qt::Key_Return);
  EXPECT_TRUE(newField->hasFocus());
  QTest::keyClick(newField, Qt::Key_Return);
  EXPECT_TRUE(confirm->hasFocus());
  QTest::keyClick(confirm, Qt::Key_Return);
  EXPECT_TRUE(oldField->hasFocus());
  EXPECT_TRUE(messages.empty());
  // Nothing was sent, so the stored password is still the original.
  EXPECT_EQ(stored(), "LANTERNABLUSUD");
}

TEST_F(ChangePasswordTest, ASuccessfulChangeStoresTheCapitalFormAndReturnsToLogin) {
  // Old in mixed case is accepted; the new one with blanks around it matches its confirmation once
  // trimmed.
  fill("LANTERNAbluSUD", " Nuova Chiave ", "Nuova Chiave");
  QTest::mouseClick(changeOk, Qt::LeftButton);
  EXPECT_EQ(takeMessage().text, "Modifica della password completata con successo.");
  // Stored trimmed and in capitals, the inner blank kept: " Nuova Chiave " becomes "NUOVA CHIAVE".
  EXPECT_EQ(stored(), "NUOVA CHIAVE");
  EXPECT_FALSE(change->isVisible());
  EXPECT_TRUE(login->isVisible());
  // The login comes back with its field empty, and the new password then works in lower case.
  EXPECT_EQ(field->text(), "");

  QTest::keyClicks(field, "nuova chiave");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(findWindow<TfrmAvvio>()->isVisible());
}

TEST_F(ChangePasswordTest, AWrongOldPasswordEmptiesOnlyItsField) {
  // Only the old password is wrong; the other two fields are fine.
  fill("vecchia", "nuova", "nuova");
  QTest::mouseClick(changeOk, Qt::LeftButton);
  EXPECT_EQ(takeMessage().text, "Attenzione: vecchia password errata.");
  // Only the wrong field is emptied; the new value and its confirmation stay typed.
  EXPECT_EQ(oldField->text(), "");
  EXPECT_EQ(newField->text(), "nuova");
  EXPECT_EQ(confirm->text(), "nuova");
  EXPECT_TRUE(change->isVisible());
  EXPECT_EQ(stored(), "LANTERNABLUSUD");
}

TEST_F(ChangePasswordTest, AConfirmationInAnotherLetterCaseIsRefused) {
  // New and confirmation differ only in case; they are compared as typed, before any capitalising.
  fill("lanternablusud", "Nuova", "nuova");
  QTest::mouseClick(changeOk, Qt::LeftButton);
  EXPECT_EQ(takeMessage().text,
            QString::fromUtf8("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                              "reinserire entrambi i valori."));
  // The old field is kept, both new fields are emptied and focus goes back to the new one.
  EXPECT_EQ(oldField->text(), "lanternablusud");
  EXPECT_EQ(newField->text(), "");
  EXPECT_EQ(confirm->text(), "");
  EXPECT_TRUE(newField->hasFocus());
  EXPECT_EQ(stored(), "LANTERNABLUSUD");
}

// The stored form has one byte per character: a new password takes only characters of
// Windows-1252, whether typed or pasted.
TEST_F(ChangePasswordTest, TheNewPasswordTakesOnlyWhatTheFileCanHold) {
  QTest::keyClicks(oldField, "lanternablusud");
  newField->setFocus();
  // Cyrillic has no Windows-1252 form, so none of it is taken.
  typeText(newField, QString::fromUtf8("Олег"));
  EXPECT_EQ(newField->text(), "");
  typeText(newField, QString::fromUtf8("città"));
  // Pasting drops only the character the file can't hold and keeps the rest in order.
  paste(confirm, QString::fromUtf8("cit李tà"));
  EXPECT_EQ(confirm->text(), QString::fromUtf8("città"));
  QTest::mouseClick(changeOk, Qt::LeftButton);
  EXPECT_EQ(takeMessage().text, "Modifica della password completata con successo.");
  // The à stays the lowercase byte 0xE0: capitalising changes the plain letters only.
  EXPECT_EQ(stored(), "CITT\xE0");
}

TEST_F(ChangePasswordTest, AReadOnlyPasswordFileKeepsTheOldPassword) {
  // The file's bytes are saved first, to prove a failed write leaves them untouched.
  const std::string before = test::readBytes(dir.file("unins000.dll"));
  test::makeReadOnly(dir.file("unins000.dll"));
  fill("lanternablusud", "nuova", "nuova");
  QTest::mouseClick(changeOk, Qt::LeftButton);
  EXPECT_EQ(takeMessage().text,
            QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di "
                              "modifica della password. Si consiglia di reinstallare il software."));
  // After a failed write the change window stays open, so the user can try again.
  EXPECT_TRUE(change->isVisible());
  EXPECT_EQ(test::readBytes(dir.file("unins000.dll")), before);
}

TEST_F(ChangePasswordTest, CloseReturnsToAnEmptyLogin) {
  // Closing sends nothing: the stored password must stay the original.
  QTest::mouseClick(child<QPushButton>(change, "cmdEsci"), Qt::LeftButton);
  EXPECT_FALSE(change->isVisible());
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(stored(), "LANTERNABLUSUD");
}

class NavigationTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // No password file is needed: the launcher is activated directly, without logging in.
    startProgram();
    launcher = findWindow<TfrmAvvio>();
    years = findWindow<TfrmMenuCertificati>();
    activate(launcher);
  }
  // The launcher's and the year window's controls are tool buttons found by object name.
  void click(QWidget* window, const char* name) { QTest::mouseClick(child<QToolButton>(window, name), Qt::LeftButton); }
  // Only one of the five large windows is visible at a time.
  QWidget* visibleLargeWindow() {
    QWidget* shown = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{launcher, years, findWindow<TfrmVeicoli>(),
                                                      findWindow<TfrmDeleghe>(), findWindow<TfrmCertificati>()}) {
      if (!w->isVisible()) continue;
      EXPECT_EQ(shown, nullptr) << "two large windows visible";
      shown = w;
    }
    return shown;
  }
  TfrmAvvio* launcher = nullptr;
  TfrmMenuCertificati* years = nullptr;
};

// Each column's image, button and caption open the same window; certificates go first to the year
// window.
TEST_F(NavigationTest, EachColumnOpensItsApplicationAndClosingReturnsToTheLauncher) {
  struct Case {
    const char* control;
    QWidget* (*target)();
  } cases[] = {
      {"imgVeicoli", [] { return static_cast<QWidget*>(findWindow<TfrmVeicoli>()); }},
      {"btnVeicoli", [] { return static_cast<QWidget*>(findWindow<TfrmVeicoli>()); }},
      {"infVeicoli", [] { return static_cast<QWidget*>(findWindow<TfrmVeicoli>()); }},
      {"imgDeleghe", [] { return static_cast<QWidget*>(findWindow<TfrmDeleghe>()); }},
      {"btnDeleghe", [] { return static_cast<QWidget*>(findWindow<TfrmDeleghe>()); }},
      {"infDeleghe", [] { return static_cast<QWidget*>(findWindow<TfrmDeleghe>()); }},
      {"imgCertificati", [] { return static_cast<QWidget*>(findWindow<TfrmMenuCertificati>()); }},
      {"btnCertificati", [] { return static_cast<QWidget*>(findWindow<TfrmMenuCertificati>()); }},
      {"infCertificati", [] { return static_cast<QWidget*>(findWindow<TfrmMenuCertificati>()); }},
  };
  for (const auto& c : cases) {
    click(launcher, c.control);
    QWidget* target = c.target();
    EXPECT_EQ(visibleLargeWindow(), target) << c.control;
    // The year window's exit is "imgEsci", the other windows' is "cmdEsci".
    QTest::mouseClick(child<QToolButton>(target, target == years ? "imgEsci" : "cmdEsci"), Qt::LeftButton);
    EXPECT_EQ(visibleLargeWindow(), launcher) << c.control;
  }
  // Going back to the launcher must never end the program.
  EXPECT_EQ(ended, 0);
}

TEST_F(NavigationTest, TheYearWindowOpensThatYearsArchive) {
  click(launcher, "imgCertificati");
  ASSERT_TRUE(QTest::qWaitForWindowActive(years));
  auto* year = child<QLineEdit>(years, "txtAnnoPreventivi");
  EXPECT_TRUE(year->hasFocus());
  // The year proposed is the current one; lblMemory records that the launcher opened the window.
  EXPECT_EQ(year->text(), QDate::currentDate().toString("yyyy"));
  EXPECT_EQ(child<QLabel>(years, "lblMemory")->text(), "avvio");

  year->selectAll();
  // Letters, blanks and the dash are filtered out, leaving "2021".
  QTest::keyClicks(year, "2a0-2 1x");  // only digits pass
  EXPECT_EQ(year->text(), "2021");
  // Enter moves focus to the open button rather than opening at once.
  QTest::keyClick(year, Qt::Key_Return);
  EXPECT_TRUE(child<QPushButton>(years, "btnApriPreventivi")->hasFocus());
  QTest::mouseClick(child<QPushButton>(years, "btnApriPreventivi"), Qt::LeftButton);

  auto* editor = findWindow<TfrmCertificati>();
  EXPECT_EQ(visibleLargeWindow(), editor);
  // The editor's archive becomes the data folder plus the year and ".pra", and its title gains the
  // year.
  EXPECT_EQ(child<QLabel>(editor, "lblFile")->text(), QString::fromStdString(dir.file("2021.pra")));
  EXPECT_EQ(editor->windowTitle(), " Carvetra - Certificati di Rottamazione anno 2021");
  // Opening the year only points the editor at the archive; it doesn't create the file.
  EXPECT_FALSE(std::filesystem::exists(dir.file("2021.pra")));

  // The editor returns to the launcher; the year is asked again, proposing this year.
  QTest::mouseClick(child<QToolButton>(editor, "cmdEsci"), Qt::LeftButton);
  EXPECT_EQ(visibleLargeWindow(), launcher);
  click(launcher, "imgCertificati");
  // Coming back proposes the current year again, not the 2021 chosen before.
  EXPECT_EQ(year->text(), QDate::currentDate().toString("yyyy"));
}

TEST_F(NavigationTest, AYearOfFewerThanFourDigitsIsRefused) {
  click(launcher, "imgCertificati");
  ASSERT_TRUE(QTest::qWaitForWindowActive(years));
  auto* year = child<QLineEdit>(years, "txtAnnoPreventivi");
  // Backspace drops one of the four proposed digits, leaving three.
  QTest::keyClick(year, Qt::Key_Backspace);
  EXPECT_EQ(year->text().size(), 3);
  QTest::mouseClick(child<QPushButton>(years, "btnApriPreventivi"), Qt::LeftButton);
  const ShownMessage m = takeMessage();
  // This refusal is a warning, unlike the plain message for a wrong password.
  EXPECT_EQ(m.kind, MsgKind::Warning);
  EXPECT_EQ(m.text, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_EQ(visibleLargeWindow(), years);
  EXPECT_TRUE(year->hasFocus());

  // Leaving without choosing keeps the editor's archive and title as they were.
  click(years, "imgEsci");
  EXPECT_EQ(visibleLargeWindow(), launcher);
  // The editor keeps its empty archive and its title without a year.
  EXPECT_EQ(child<QLabel>(findWindow<TfrmCertificati>(), "lblFile")->text(), "");
  EXPECT_EQ(findWindow<TfrmCertificati>()->windowTitle(), " Carvetra - Certificati di Rottamazione");
}

// The key filter keeps typing to digits, but the field's own menu can still paste: a
// pasted "../x" would name an archive outside the program folder.
TEST_F(NavigationTest, AYearPastedThroughTheMenuMustBeFourDigitsToo) {
  click(launcher, "imgCertificati");
  ASSERT_TRUE(QTest::qWaitForWindowActive(years));
  auto* year = child<QLineEdit>(years, "txtAnnoPreventivi");
  year->selectAll();
  QApplication::clipboard()->setText("../x");
  // What the system sends on a right click (QTest's clicks go to the widget alone).
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, year->rect().center(),
                               year->mapToGlobal(year->rect().center()));
  QApplication::sendEvent(year, &rightClick);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* pasteAction = nullptr;
  // The paste entry is found by the shortcut after the tab, since the menu's labels are
  // translated.
  const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions())
    if (action->text().endsWith('\t' + pasteKeys)) pasteAction = action;
  ASSERT_NE(pasteAction, nullptr);
  // Clicking the entry's centre triggers the paste as a user would.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pasteAction).center());
  // The paste skips the key filter, so the field really holds "../x".
  EXPECT_EQ(year->text(), "../x");
  QTest::mouseClick(child<QPushButton>(years, "btnApriPreventivi"), Qt::LeftButton);
  // Opening checks the text again and refuses it, so the editor's archive stays empty.
  EXPECT_EQ(takeMessage().text, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_EQ(visibleLargeWindow(), years);
  EXPECT_EQ(child<QLabel>(findWindow<TfrmCertificati>(), "lblFile")->text(), "");
}

TEST_F(NavigationTest, TheLauncherEndsTheProgram) {
  // The launcher's exit ends the program once.
  click(launcher, "imgEsci");
  EXPECT_EQ(ended, 1);
  launcher->close();
  // Closing the launcher's window ends it too: ended counts each request, so it reaches 2.
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace carvetra
