#include "core/app/password_change.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/app/crypt.h"
#include "core/app/password_file.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

// A password file holding "Rossi è" as set through the window: "ROSSI è".
class PasswordChangeTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void reset() { ASSERT_TRUE(writeStoredPassword(path, normalisedPassword("Rossi \xC3\xA8"))); }
  std::string stored() const { return test::readBytes(path); }

  test::TempDir dir;
  const std::string path = dir.file("unins000.dll");
};

TEST_F(PasswordChangeTest, OldThenConfirmationThenStore) {
  struct Case {
    const char* old;
    const char* neu;
    const char* confirm;
    PasswordChange outcome;
    const char* nowValid;  // the password the file holds afterwards, as it is stored
  } cases[] = {
      // the old password as at login: "a"-"z" in either case, blanks around ignored
      {"  rOsSi \xC3\xA8 ", "nuova", "nuova", PasswordChange::Done, "NUOVA"},
      {"ROSSI \xC3\x88", "nuova", "nuova", PasswordChange::WrongOld, "ROSSI \xC3\xA8"},  // È is not è
      {"rossi", "nuova", "nuova", PasswordChange::WrongOld, "ROSSI \xC3\xA8"},
      // the confirmation must match as typed, letter case included, blanks around aside
      {"rossi \xC3\xA8", "Nuova", "nuova", PasswordChange::NotConfirmed, "ROSSI \xC3\xA8"},
      {"rossi \xC3\xA8", " Nuova ", "Nuova", PasswordChange::Done, "NUOVA"},
      {"rossi \xC3\xA8", "una  due", "una due", PasswordChange::NotConfirmed, "ROSSI \xC3\xA8"},
      // accented letters keep their case in the stored form
      {"rossi \xC3\xA8", "citt\xC3\xA0", "citt\xC3\xA0", PasswordChange::Done, "CITT\xC3\xA0"},
  };
  for (const auto& c : cases) {
    reset();
    EXPECT_EQ(changePassword(path, c.old, c.neu, c.confirm), c.outcome) << c.old << " / " << c.neu;
    EXPECT_EQ(readStoredPassword(path), normalisedPassword(c.nowValid)) << c.old << " / " << c.neu;
  }
}

TEST_F(PasswordChangeTest, AMissingFileRefusesTheOldPasswordAndIsNotCreated) {
  std::filesystem::remove(path);
  EXPECT_EQ(changePassword(path, "lanternablusud", "a", "a"), PasswordChange::WrongOld);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PasswordChangeTest, ADamagedOrUnwritableFileFailsAndKeepsTheOldPassword) {
  test::writeBytes(path, "[Accesso]\r\nValore=ZZ\r\n");
  std::string cause;
  EXPECT_EQ(changePassword(path, "x", "a", "a", &cause), PasswordChange::Failed);
  EXPECT_NE(cause.find(path), std::string::npos);
  EXPECT_EQ(test::readBytes(path), "[Accesso]\r\nValore=ZZ\r\n");

  reset();
  const std::string before = stored();
  test::makeReadOnly(path);
  test::makeReadOnly(dir.path());
  cause.clear();
  EXPECT_EQ(changePassword(path, "rossi \xC3\xA8", "nuova", "nuova", &cause), PasswordChange::Failed);
  EXPECT_FALSE(cause.empty());
  EXPECT_EQ(stored(), before);
}

// The file a hostile hand left: anything past 64 KiB is refused without being read, as
// a file that cannot be read is.
TEST_F(PasswordChangeTest, APasswordFileLargerThan64KiBIsRefusedUnread) {
  const std::string valid = stored();
  const struct {
    std::size_t size;
    bool read;
  } cases[] = {{kPasswordFileLimit, true}, {kPasswordFileLimit + 1, false}, {std::size_t{1} << 30, false}};
  for (const auto& c : cases) {
    // The stored line first, then comment lines; the largest is sparse, as cheap to make
    // as it would be costly to read.
    test::writeBytes(path,
                     valid + std::string(std::min<std::size_t>(c.size, kPasswordFileLimit + 1) - valid.size(), ';'));
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    std::string cause;
    const auto password = readStoredPassword(path, &cause);
    EXPECT_EQ(password.has_value(), c.read) << c.size;
    if (c.read) {
      EXPECT_EQ(*password, normalisedPassword("Rossi \xC3\xA8"));
    } else {
      EXPECT_NE(cause.find(path), std::string::npos) << cause;
    }
    EXPECT_EQ(changePassword(path, "rossi \xC3\xA8", "nuova", "nuova"),
              c.read ? PasswordChange::Done : PasswordChange::Failed)
        << c.size;
    if (!c.read) {
      EXPECT_EQ(std::filesystem::file_size(path), c.size);
    }
  }
}

TEST(PasswordChange, OkNeedsThreeTextsThatAreNotBlank) {
  EXPECT_TRUE(canChangePassword("a", "b", "c"));
  EXPECT_FALSE(canChangePassword(" ", "b", "c"));
  EXPECT_FALSE(canChangePassword("a", "\t", "c"));
  EXPECT_FALSE(canChangePassword("a", "b", ""));
}

}  // namespace
}  // namespace carvetra
