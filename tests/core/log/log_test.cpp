/*
 * Checks the failure log kept in the folder given to setLogFolder. Each call to logFailure adds
 * one line: a timestamp, the action, then the cause, with control characters written as codes. A
 * log that has reached kLogLimit is moved to Carvetra.log.1 before the new line. A FIFO or a
 * symbolic link under the log's name is neither waited on nor followed. The fixture sets the
 * folder before each test and clears it after.
 */
#include "core/log/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace carvetra {
namespace {

using test::readBytes;
using test::TempDir;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogFolder(dir.path()); }
  void TearDown() override { setLogFolder(""); }
  std::string log() const { return readBytes(dir.file("Carvetra.log")); }
  TempDir dir;
};

TEST_F(LogTest, OneLineWithTimeActionAndCause) {
  logFailure("Salva scheda", "write /x/Veicoli.pro: No space left on device");
  logFailure("Esporta\r\n", "open\nfile");
  const std::string text = log();
  // "yyyy-mm-dd hh:mm:ss " then the action and its cause; line breaks inside are written
  // as their codes.
  ASSERT_GE(text.size(), 20u);
  // Offsets 4 and 13 are the first dash of the date and the first colon of the time.
  EXPECT_EQ(text[4], '-');
  EXPECT_EQ(text[13], ':');
  EXPECT_NE(text.find(" Salva scheda: write /x/Veicoli.pro: No space left on device\n"), std::string::npos);
  EXPECT_NE(text.find(" Esporta\\x0D\\x0A: open\\x0Afile\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(LogTest, RotatesPastTheLimitKeepingOneOlderFile) {
  {
    std::ofstream big(dir.file("Carvetra.log"), std::ios::binary);
    // Exactly kLogLimit bytes, so the next line rotates the log.
    big << std::string(kLogLimit, 'x');
  }
  logFailure("Salva scheda", "cause");
  EXPECT_EQ(std::filesystem::file_size(dir.file("Carvetra.log.1")), static_cast<std::uintmax_t>(kLogLimit));
  EXPECT_NE(log().find("Salva scheda: cause"), std::string::npos);
  // The new log holds only the one line written after the rotation.
  EXPECT_LT(log().size(), 200u);
}

TEST_F(LogTest, APlantedFifoOrLinkIsLeftAlone) {
  ASSERT_EQ(::mkfifo(dir.file("Carvetra.log").c_str(), 0666), 0);
  logFailure("Salva scheda", "cause");  // returns instead of blocking on the FIFO
  std::filesystem::remove(dir.file("Carvetra.log"));

  const std::string target = dir.file("elsewhere");
  std::filesystem::create_symlink(target, dir.file("Carvetra.log"));
  logFailure("Salva scheda", "cause");
  // The link's target was never created, so nothing was written through the link.
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace carvetra
