#include "gui/app/daily_copy_run.h"

#include <QDate>
#include <QSignalSpy>
#include <QWidget>
#include <filesystem>

#include "support/gui_fixture.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;

class DailyCopyRunTest : public test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    setWarningMemoryFolder(QString::fromStdString(memory.path()));
    test::writeBytes(dir.file("Veicoli.pro"), std::string(3378, 'v'));
  }
  void TearDown() override {
    setWarningMemoryFolder(QString());
    GuiFixture::TearDown();
  }

  // One start of the program, as far as the copy goes: it begins once the windows'
  // thread is back at its events, after the login window is shown.
  void start(bool firstToday = true) {
    QWidget login;
    login.show();
    DailyCopyRun run(&login);
    if (firstToday) {
      EXPECT_FALSE(fs::exists(dir.file("Backup/" + today())));
    }
    QSignalSpy finished(&run, &DailyCopyRun::finished);
    ASSERT_TRUE(finished.wait(20000));
  }

  static std::string today() { return QDate::currentDate().toString("yyyy-MM-dd").toStdString(); }

  test::TempDir memory;
};

TEST_F(DailyCopyRunTest, TheDaysCopyIsMadeInTheBackgroundWithoutAWord) {
  start();
  EXPECT_EQ(test::readBytes(dir.file("Backup/" + today() + "/Veicoli.pro")), std::string(3378, 'v'));
  EXPECT_TRUE(messages.empty());
}

TEST_F(DailyCopyRunTest, AFailedCopyIsLoggedAndShownOnceThatDay) {
  const struct {
    const char* what;
    const char* readOnly;
    bool logged;  // a read-only program folder takes no log either
  } cases[] = {{"Backup read-only", "Backup", true}, {"program folder read-only", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir folder;
    setDataFolder(QString::fromStdString(folder.path()));
    test::writeBytes(folder.file("Veicoli.pro"), "cards");
    if (*c.readOnly) fs::create_directory(folder.file(c.readOnly));
    test::makeReadOnly(folder.file(c.readOnly));
    messages.clear();

    start();
    start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages[0].text,
              "Attenzione: non è stato possibile eseguire la copia di sicurezza giornaliera dei dati.");
    EXPECT_FALSE(fs::exists(folder.file("Backup/" + today())));
    const std::string log = test::readBytes(folder.file("Carvetra.log"));
    if (c.logged) {
      EXPECT_NE(log.find("Copia di sicurezza giornaliera"), std::string::npos) << log;
      EXPECT_NE(log.find(folder.file("Backup")), std::string::npos) << log;
    }
  }
}

// A clock that was once ahead left copies dated after today: they are reported (not the
// failure warning), once a day, with the newest of their dates, and in the log.
TEST_F(DailyCopyRunTest, CopiesDatedAfterTodayAreReportedOnceADay) {
  const QDate now = QDate::currentDate();
  for (int days : {3, 40})
    fs::create_directories(dir.file("Backup/" + now.addDays(days).toString("yyyy-MM-dd").toStdString()));
  start();
  start(false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  const QString newest = now.addDays(40).toString("dd/MM/yyyy");
  EXPECT_EQ(messages[0].text, "Attenzione: nella cartella Backup ci sono copie con una data successiva a oggi (" +
                                  newest + ").\r\n\r\nControllare la data e l'ora del computer.");
  // The day's copy was made all the same, and the future folders are still there.
  EXPECT_TRUE(fs::exists(dir.file("Backup/" + today() + "/Veicoli.pro")));
  EXPECT_TRUE(fs::exists(dir.file("Backup/" + now.addDays(40).toString("yyyy-MM-dd").toStdString())));
  const std::string log = test::readBytes(dir.file("Carvetra.log"));
  EXPECT_NE(log.find("dated after today, the newest of " + newest.toStdString()), std::string::npos) << log;
}

// An archive moved back from a copy instead of copied: at start it becomes a file of its
// own, the log says so, and the copy keeps its bytes whatever is saved afterwards.
TEST_F(DailyCopyRunTest, ALiveArchiveSharingItsBytesWithACopyIsMadePrivateAndLogged) {
  fs::create_directories(dir.file("Backup/2020-01-01"));
  fs::create_hard_link(dir.file("Veicoli.pro"), dir.file("Backup/2020-01-01/Veicoli.pro"));
  start();
  EXPECT_EQ(fs::hard_link_count(dir.file("Veicoli.pro")), 1u);
  EXPECT_FALSE(fs::equivalent(dir.file("Veicoli.pro"), dir.file("Backup/2020-01-01/Veicoli.pro")));
  EXPECT_EQ(test::readBytes(dir.file("Backup/2020-01-01/Veicoli.pro")), std::string(3378, 'v'));
  const std::string log = test::readBytes(dir.file("Carvetra.log"));
  EXPECT_NE(log.find(dir.file("Veicoli.pro") + " (2 names) shared its bytes"), std::string::npos) << log;
  EXPECT_TRUE(messages.empty());
}

// Without an absolute HOME there is no folder of the user's own for the day's mark: none
// is written (not under the root, not in the working folder), and the warning comes at
// every failure instead.
TEST_F(DailyCopyRunTest, WithoutAnAbsoluteHomeNoMarkIsKeptAndTheWarningRepeats) {
  setWarningMemoryFolder(QString());
  const QByteArray home = qgetenv("HOME");
  const fs::path workingFolder = fs::current_path();
  const bool rootHadLocal = fs::exists("/.local");
  test::TempDir working;
  fs::current_path(working.path());
  for (const char* value : {static_cast<const char*>(nullptr), "", "relativa/casa"}) {
    SCOPED_TRACE(value ? value : "unset");
    if (value)
      qputenv("HOME", value);
    else
      qunsetenv("HOME");
    test::TempDir folder;
    setDataFolder(QString::fromStdString(folder.path()));
    test::writeBytes(folder.file("Veicoli.pro"), "cards");
    fs::create_directory(folder.file("Backup"));
    test::makeReadOnly(folder.file("Backup"));
    messages.clear();
    start();
    start();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(fs::is_empty(working.path()));
    EXPECT_EQ(fs::exists("/.local"), rootHadLocal);
  }
  fs::current_path(workingFolder);
  qputenv("HOME", home);
}

}  // namespace
}  // namespace carvetra
