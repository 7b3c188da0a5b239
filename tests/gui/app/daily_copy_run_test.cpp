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
  void start() {
    QWidget login;
    login.show();
    DailyCopyRun run(&login);
    EXPECT_FALSE(fs::exists(dir.file("Backup/" + today())));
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
    if (value) qputenv("HOME", value);
    else qunsetenv("HOME");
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
