// The day's copy as a copy that never changes: no byte shared with a live file, and the
// copies of days after today (a clock once ahead, or now behind) left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/archive/archive_file.h"
#include "core/backup/daily_copy.h"
#include "core/backup/private_files.h"
#include "support/cards.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;
using test::readBytes;
using test::writeBytes;

constexpr year_month_day kMonday{year{2026}, month{3}, day{2}};
constexpr year_month_day kTuesday{year{2026}, month{3}, day{3}};

struct stat statOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

// What a program that saves in place does (vim, GLib, cp over the file): the same file,
// new bytes.
void writeInPlace(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

class CopyFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::writeArchive(dir.file("Veicoli.pro"), {test::card(veicoloLayout(), {{"Targa", "AB123CD"}})});
    writeBytes(dir.file("Carvetra.ini"), "[Certificati]\r\nImpresa=Rottami Srl\r\n");
    writeBytes(dir.file("unins000.dll"), "[Accesso]\r\nValore=0A1B\r\n");
    fs::create_directory(dir.file("Documenti_Allegati"));
    writeBytes(attachment("libretto.pdf"), "%PDF-1.4 libretto");
    writeBytes(attachment("foto.jpg"), "JFIF foto");
  }
  std::string attachment(const std::string& name) const { return dir.file("Documenti_Allegati/" + name); }
  std::string backup(const std::string& name = {}) const {
    return dir.file("Backup" + (name.empty() ? "" : "/" + name));
  }
  std::vector<std::string> live() const {
    return {dir.file("Veicoli.pro"), dir.file("Carvetra.ini"), dir.file("unins000.dll"), attachment("libretto.pdf"),
            attachment("foto.jpg")};
  }
  // Every live file a file of its own: no name in Backup/ or elsewhere shares its bytes.
  void expectLiveFilesPrivate() const {
    for (const std::string& path : live()) EXPECT_EQ(statOf(path).st_nlink, 1u) << path;
  }

  test::TempDir dir;
};

TEST_F(CopyFaultsTest, AFileEditedInPlaceAfterTheCopyLeavesTheCopyAsItWas) {
  ASSERT_EQ(makeDailyCopy(dir.path(), kMonday).outcome, CopyOutcome::Made);
  expectLiveFilesPrivate();
  writeInPlace(attachment("libretto.pdf"), "XXXX");
  writeInPlace(dir.file("Carvetra.ini"), "XXXX");
  EXPECT_EQ(readBytes(backup("2026-03-02/Documenti_Allegati/libretto.pdf")), "%PDF-1.4 libretto");
  EXPECT_EQ(readBytes(backup("2026-03-02/Carvetra.ini")), "[Certificati]\r\nImpresa=Rottami Srl\r\n");

  // The next day: an unchanged file is another name of the day before's copy, a
  // changed one a copy of its own.
  ASSERT_EQ(makeDailyCopy(dir.path(), kTuesday).outcome, CopyOutcome::Made);
  expectLiveFilesPrivate();
  const auto same = [&](const std::string& name) {
    return statOf(backup("2026-03-03/" + name)).st_ino == statOf(backup("2026-03-02/" + name)).st_ino;
  };
  EXPECT_TRUE(same("Documenti_Allegati/foto.jpg"));
  EXPECT_TRUE(same("unins000.dll"));
  EXPECT_TRUE(same("Veicoli.pro"));
  EXPECT_FALSE(same("Documenti_Allegati/libretto.pdf"));
  EXPECT_FALSE(same("Carvetra.ini"));
  EXPECT_EQ(readBytes(backup("2026-03-03/Documenti_Allegati/libretto.pdf")), "XXXX-1.4 libretto");
  writeInPlace(attachment("foto.jpg"), "XXXX");
  EXPECT_EQ(readBytes(backup("2026-03-02/Documenti_Allegati/foto.jpg")), "JFIF foto");
  EXPECT_EQ(readBytes(backup("2026-03-03/Documenti_Allegati/foto.jpg")), "JFIF foto");
}

// Copies made by an earlier version of the program linked attachments to the live
// files: such a copy is no earlier copy to link to.
TEST_F(CopyFaultsTest, AnEarlierCopyThatIsTheLiveFileIsNeverLinkedTo) {
  fs::create_directories(backup("2026-03-01/Documenti_Allegati"));
  fs::create_hard_link(attachment("libretto.pdf"), backup("2026-03-01/Documenti_Allegati/libretto.pdf"));
  ASSERT_EQ(makeDailyCopy(dir.path(), kMonday).outcome, CopyOutcome::Made);
  EXPECT_NE(statOf(backup("2026-03-02/Documenti_Allegati/libretto.pdf")).st_ino,
            statOf(attachment("libretto.pdf")).st_ino);
}

// An archive moved back from Backup/ instead of copied, a settings file linked by hand,
// attachments linked by an earlier version: each becomes a file of its own at start,
// and the other name keeps the bytes it had, whatever is saved afterwards.
TEST_F(CopyFaultsTest, ALiveFileSharingItsBytesIsMadePrivateAndTheCopyKeepsThem) {
  fs::create_directories(backup("2026-03-01/Documenti_Allegati"));
  for (const char* name : {"Veicoli.pro", "Carvetra.ini", "unins000.dll", "Documenti_Allegati/libretto.pdf"})
    fs::create_hard_link(dir.file(name), backup(std::string("2026-03-01/") + name));
  const ino_t foto = statOf(attachment("foto.jpg")).st_ino;
  const std::string cards = readBytes(dir.file("Veicoli.pro"));

  const PrivateFilesResult result = makeLiveFilesPrivate(dir.path());
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.made.size(), 4u);
  for (const std::string& made : result.made) EXPECT_NE(made.find("(2 names)"), std::string::npos) << made;
  expectLiveFilesPrivate();
  EXPECT_EQ(statOf(attachment("foto.jpg")).st_ino, foto);  // one name already: left alone
  EXPECT_EQ(readBytes(dir.file("Veicoli.pro")), cards);

  ASSERT_GE(appendCard(dir.file("Veicoli.pro"), test::card(veicoloLayout(), {{"Targa", "NEW"}})), 0);
  writeInPlace(attachment("libretto.pdf"), "XXXX");
  EXPECT_EQ(readBytes(backup("2026-03-01/Veicoli.pro")), cards);
  EXPECT_EQ(readBytes(backup("2026-03-01/Documenti_Allegati/libretto.pdf")), "%PDF-1.4 libretto");
  EXPECT_TRUE(makeLiveFilesPrivate(dir.path()).made.empty());
}

struct FutureCase {
  const char* what;
  year_month_day today;
  std::vector<std::string> before;  // the dated folders already in Backup/
  std::vector<std::string> after;   // the dated folders left, today's among them
  std::optional<year_month_day> newestFuture;
};

void PrintTo(const FutureCase& c, std::ostream* os) { *os << c.what; }

std::vector<std::string> days(int y, unsigned m, unsigned from, unsigned to) {
  std::vector<std::string> names;
  for (unsigned d = from; d <= to; ++d) names.push_back(dailyCopyName(year_month_day{year{y}, month{m}, day{d}}));
  return names;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FutureCopies : public CopyFaultsTest, public ::testing::WithParamInterface<FutureCase> {};

TEST_P(FutureCopies, CopiesDatedAfterTodayAreNeitherCountedNorRemovedAndTodaysStays) {
  const FutureCase& c = GetParam();
  for (const std::string& name : c.before) fs::create_directories(backup(name));
  const DailyCopyResult result = makeDailyCopy(dir.path(), c.today);
  EXPECT_EQ(result.outcome, CopyOutcome::Made) << result.error;
  EXPECT_EQ(result.error, "");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(backup()))
    if (e.is_directory()) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = c.after;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(readBytes(backup(dailyCopyName(c.today) + "/Carvetra.ini")), readBytes(dir.file("Carvetra.ini")));
  EXPECT_EQ(result.newestFutureCopy, c.newestFuture);
  // A later start the same day says the same.
  EXPECT_EQ(makeDailyCopy(dir.path(), c.today).newestFutureCopy, c.newestFuture);
}

INSTANTIATE_TEST_SUITE_P(
    Days, FutureCopies,
    ::testing::Values(FutureCase{"fourteen copies in the future", kMonday, days(2026, 3, 3, 16), days(2026, 3, 2, 16),
                                 year_month_day{year{2026}, month{3}, day{16}}},
                      FutureCase{"twenty old copies and one of 2099", kMonday,
                                 days(2026, 2, 1, 20) + std::vector<std::string>{"2099-01-01"},
                                 days(2026, 2, 8, 20) + std::vector<std::string>{"2026-03-02", "2099-01-01"},
                                 year_month_day{year{2099}, month{1}, day{1}}},
                      FutureCase{"the clock set back", year_month_day{year{2026}, month{2}, day{20}},
                                 days(2026, 2, 1, 19) + days(2026, 3, 1, 10),
                                 days(2026, 2, 7, 20) + days(2026, 3, 1, 10),
                                 year_month_day{year{2026}, month{3}, day{10}}},
                      FutureCase{"none in the future", kMonday, days(2026, 2, 1, 28),
                                 days(2026, 2, 16, 28) + days(2026, 3, 2, 2), std::nullopt}));

}  // namespace
}  // namespace carvetra
