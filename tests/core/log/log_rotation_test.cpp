// The log shared by every workstation: rotated by one of them at a time, started again
// when it cannot be rotated.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "core/log/log.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;

// The fixture points the log at a fresh folder before each test and clears it afterwards, so no
// test's lines land in another's folder.
class LogRotationTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogFolder(dir.path()); }
  void TearDown() override { setLogFolder({}); }
  // log() and old() are the full paths of the current and the rotated log inside that folder.
  std::string log() const { return dir.file(std::string(kLogFile)); }
  std::string old() const { return dir.file(std::string(kOldLogFile)); }
  // A log at its limit: the next line rotates it.
  void fillLog() const { test::writeBytes(log(), std::string(kLogLimit - 1, 'x') + "\n"); }

  test::TempDir dir;
};

TEST_F(LogRotationTest, TwoProgramsRotatingAtOnceKeepThePreviousLog) {
  // Twenty rounds, each starting from a full log and no old one, give a race between the two
  // rotations many chances to show.
  for (int round = 0; round < 20; ++round) {
    fillLog();
    fs::remove(old());
    // Both workstations sleep until the same instant, so their first lines, and so their
    // rotations, come together.
    const auto go = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    const auto logSome = [&] {
      std::this_thread::sleep_until(go);
      for (int i = 0; i < 20; ++i) logFailure("Salva scheda", "write Veicoli.pro: No space left on device");
      return 0;
    };
    test::Workstation first(logSome), second(logSome);
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    // The old log is exactly the full log of kLogLimit bytes: a second rotation would have moved
    // the new, short log over it.
    ASSERT_EQ(fs::file_size(old()), static_cast<std::uintmax_t>(kLogLimit)) << "round " << round;
    EXPECT_EQ(test::readBytes(old()).substr(0, 10), std::string(10, 'x'));
    const std::string fresh = test::readBytes(log());
    // 40 lines: the 20 from each workstation, none lost to the other's rotation.
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 40) << "round " << round;
  }
}

TEST_F(LogRotationTest, ALogThatCannotBeRotatedStartsAgainAndSaysWhy) {
  // A folder under the old log's name makes the rotation fail.
  fs::create_directory(old());
  fillLog();
  logFailure("Salva scheda", "write Veicoli.pro: No space left on device");
  const std::string text = test::readBytes(log());
  // The log started again instead of growing past its limit: under 1000 bytes and two lines, the
  // notice of the failed rotation and the logged failure.
  EXPECT_LT(text.size(), 1000u);
  EXPECT_NE(text.find("Carvetra.log: the log could not be rotated"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find("Salva scheda: write Veicoli.pro"), std::string::npos) << text;
  EXPECT_TRUE(fs::is_directory(old()));
}

TEST_F(LogRotationTest, ControlCharactersInALoggedNameForgeNoLine) {
  // The cause holds a newline, an escape sequence and a line separator; written as their codes,
  // they leave the entry on one line.
  logFailure("Allega file", "copy to /dati/a\n2026-01-01 00:00:00 Accesso: ok\x1B[2J\xE2\x80\xA8.pdf: denied");
  const std::string text = test::readBytes(log());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("/dati/a\\x0A2026-01-01 00:00:00 Accesso: ok\\x1B[2J\\u2028.pdf: denied\n"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace carvetra
