/*
 * Checks makeDailyCopy, which copies the card archives, Carvetra.ini, unins000.dll and
 * Documenti_Allegati of the program folder into a folder under Backup/ named for the day. The copy
 * is built in Backup/.copia-in-corso, and the dated folder appears only when the copy is complete,
 * so a kill or a stop leaves no dated folder. Workstations share Backup/.copia.lock, so one of
 * them copies while another reports Elsewhere. An archive unchanged since the last copy becomes a
 * second name of that copy's file, and only the fourteen newest dated copies are kept. The fixture
 * builds a program folder, and copy() checks that an error comes with Failed and with no other
 * outcome.
 */
#include "core/backup/daily_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "core/archive/archive_file.h"
#include "core/io/file.h"
#include "support/cards.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;
using test::readBytes;
using test::TempDir;
using test::Workstation;
using test::writeBytes;

// Fixed days, so the folder names are known in advance: Monday's copy goes into Backup/2026-03-02.
constexpr year_month_day kMonday{year{2026}, month{3}, day{2}};
constexpr year_month_day kTuesday{year{2026}, month{3}, day{3}};

Record vehicle(std::string_view plate) { return test::card(veicoloLayout(), {{"Targa", plate}}); }

// Returns 0 when stat fails. Comparing inodes tells a second name of the same file apart from a
// file of its own.
ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Every file under folder, by its path inside it, with its bytes.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  // Only regular files count, so folders are not entries. Keys are relative to folder, so the map
  // compares directly with data().
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = readBytes(entry.path().string());
  return files;
}

// Sorted so the listing can be compared with a fixed expected vector whatever order the directory
// gives.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class DailyCopyTest : public ::testing::Test {
 protected:
  // Builds the folder a copy starts from. 3736 is where certificato's last slot ends (3485 + 1 +
  // 250), so 2022.pra is one whole card followed by the seven bytes of "partial".
  void SetUp() override {
    test::writeArchive(dir.file("Veicoli.pro"), {vehicle("AB123CD"), vehicle("EF456GH")});
    test::writeArchive(dir.file("Deleghe.pro"), {test::card(delegaLayout(), {{"Targa", "AB123CD"}})});
    test::writeArchive(dir.file("2021.pra"), {test::card(certificatoLayout(), {{"NumCert", "1"}})});
    // A card cut short by a failed append: its bytes are copied too, as they are.
    writeBytes(dir.file("2022.pra"), std::string(3736, 'x') + "partial");
    writeBytes(dir.file("Carvetra.ini"), "[Certificati]\r\nImpresa=Rottami Srl\r\n");
    writeBytes(dir.file("unins000.dll"), "[Accesso]\r\nValore=0A1B\r\n");
    fs::create_directory(dir.file("Documenti_Allegati"));
    writeBytes(attachment("libretto.pdf"), "%PDF-1.4 libretto");
    writeBytes(attachment("foto 1.jpg"), "JFIF foto");
  }

  std::string attachment(const std::string& name) const { return dir.file("Documenti_Allegati/" + name); }
  // With no name it returns the Backup folder itself.
  std::string backup(const std::string& name = {}) const {
    return dir.file("Backup" + (name.empty() ? "" : "/" + name));
  }

  // What a faithful copy of the folder holds, read now.
  std::map<std::string, std::string> data() const {
    std::map<std::string, std::string> files;
    for (const char* name : {"Veicoli.pro", "Deleghe.pro", "2021.pra", "2022.pra", "Carvetra.ini", "unins000.dll",
                             "Documenti_Allegati/libretto.pdf", "Documenti_Allegati/foto 1.jpg"})
      files[name] = readBytes(dir.file(name));
    return files;
  }

  // Runs the copy and checks that an error message comes with Failed and only with Failed, so
  // every test that calls this helper also checks that rule.
  CopyOutcome copy(year_month_day day, const DailyCopyOptions& options = {}) {
    const DailyCopyResult result = makeDailyCopy(dir.path(), day, options);
    EXPECT_EQ(result.outcome == CopyOutcome::Failed, !result.error.empty()) << result.error;
    return result.outcome;
  }

  TempDir dir;
};

TEST_F(DailyCopyTest, TheFolderOfADayIsNamedYearMonthDay) {
  EXPECT_EQ(dailyCopyName(kMonday), "2026-03-02");
  // The year 987 is padded to four digits.
  EXPECT_EQ(dailyCopyName(year_month_day{year{987}, month{12}, day{31}}), "0987-12-31");
}

// Each extra entry must be skipped by the copy: an export, a log, two .pra files whose names are
// not a four-digit number, a .pra that is a FIFO rather than a regular file, and a folder and a
// link inside the attachments. Because data() lists only the eight kept files, the equality below
// proves that all of these stayed out.
TEST_F(DailyCopyTest, TheFirstStartOfADayLeavesAFaithfulDatedCopy) {
  // Files the program writes or reads but that are no data of the cards stay out.
  writeBytes(dir.file("Veicoli_e_Proprietari.xls"), "<table>");
  writeBytes(dir.file("Carvetra.log"), "log");
  writeBytes(dir.file("12345.pra"), "not a year");
  writeBytes(dir.file("anno.pra"), "not a year");
  ASSERT_EQ(::mkfifo(dir.file("2030.pra").c_str(), 0600), 0);
  fs::create_directory(attachment("sottocartella"));
  fs::create_symlink(dir.file("Carvetra.log"), attachment("collegamento.pdf"));

  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  EXPECT_EQ(filesUnder(backup("2026-03-02")), data());
  // Attachments and archives alike are files of their own, never the live ones.
  EXPECT_NE(inodeOf(backup("2026-03-02/Documenti_Allegati/libretto.pdf")), inodeOf(attachment("libretto.pdf")));
  EXPECT_NE(inodeOf(backup("2026-03-02/Veicoli.pro")), inodeOf(dir.file("Veicoli.pro")));
  // Only the dated folder and the lock shared by the workstations are left in Backup/.
  EXPECT_EQ(namesIn(backup()), (std::vector<std::string>{".copia.lock", "2026-03-02"}));
}

// With only Veicoli.pro left, the day's folder holds that file alone, with no empty attachments
// folder.
TEST_F(DailyCopyTest, MissingFilesAreLeftOut) {
  for (const char* name : {"Deleghe.pro", "2021.pra", "2022.pra", "Carvetra.ini", "unins000.dll"})
    fs::remove(dir.file(name));
  fs::remove_all(dir.file("Documenti_Allegati"));
  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  EXPECT_EQ(namesIn(backup("2026-03-02")), (std::vector<std::string>{"Veicoli.pro"}));
}

// A second call on the same day reports AlreadyMade, and the morning copy keeps its bytes even
// though Veicoli.pro changed in between.
TEST_F(DailyCopyTest, ALaterStartTheSameDayLeavesTheCopyAlone) {
  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  const auto morning = data();
  test::writeArchive(dir.file("Veicoli.pro"), {vehicle("ZZ999ZZ")});
  EXPECT_EQ(copy(kMonday), CopyOutcome::AlreadyMade);
  EXPECT_EQ(filesUnder(backup("2026-03-02")), morning);
}

// Veicoli.pro keeps its size but one plate changes, so equal size must not be taken for an
// unchanged file; 2021.pra grows by one card. The two untouched files share Monday's inodes and
// the two changed ones do not.
TEST_F(DailyCopyTest, AnArchiveUnchangedSinceTheLastCopyIsALinkToIt) {
  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  // Same size, one card changed; and a card added.
  test::writeArchive(dir.file("Veicoli.pro"), {vehicle("AB123CD"), vehicle("EF456GX")});
  test::writeArchive(dir.file("2021.pra"),
                     {test::card(certificatoLayout(), {{"NumCert", "1"}}), test::card(certificatoLayout(), {})});
  // Tuesday's copy compares with Monday's even with a day between them.
  const year_month_day wednesday{year{2026}, month{3}, day{4}};
  ASSERT_EQ(copy(wednesday), CopyOutcome::Made);
  EXPECT_EQ(filesUnder(backup("2026-03-04")), data());
  for (const char* name : {"Deleghe.pro", "2022.pra"})
    EXPECT_EQ(inodeOf(backup("2026-03-04/") + name), inodeOf(backup("2026-03-02/") + name)) << name;
  for (const char* name : {"Veicoli.pro", "2021.pra"})
    EXPECT_NE(inodeOf(backup("2026-03-04/") + name), inodeOf(backup("2026-03-02/") + name)) << name;
  // Monday's copy still lacks the new plate, so rewriting the live archive did not reach the
  // earlier copy.
  EXPECT_EQ(readBytes(backup("2026-03-02/Veicoli.pro")).find("EF456GX"), std::string::npos);
}

// Twenty copies from Feb 1 to Feb 20 plus Monday's make twenty-one. Keeping fourteen removes Feb 1
// to 7 and leaves Feb 8 to 20 (thirteen) plus 2026-03-02.
TEST_F(DailyCopyTest, OnlyTheFourteenMostRecentDailyCopiesAreKeptAndNothingElseIsTouched) {
  fs::create_directory(backup());
  for (int d = 1; d <= 20; ++d) {
    const std::string name = dailyCopyName(year_month_day{year{2026}, month{2}, day{static_cast<unsigned>(d)}});
    fs::create_directory(backup(name));
    writeBytes(backup(name + "/Veicoli.pro"), "old");
  }
  // Not daily copies: another name, a day that does not exist, a file, a link to a
  // folder elsewhere whose content must survive.
  TempDir elsewhere;
  writeBytes(elsewhere.file("keep.txt"), "mine");
  fs::create_directory(backup("2026-02-01 prima del trasloco"));
  fs::create_directory(backup("2026-02-30"));
  writeBytes(backup("2026-01-01"), "a file");
  // If this link were removed by following it, keep.txt in the other folder would be deleted; the
  // last check reads that file back.
  fs::create_directory_symlink(elsewhere.path(), backup("2025-12-31"));
  writeBytes(backup("note.txt"), "notes");

  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  std::vector<std::string> expected = {".copia.lock", "2025-12-31", "2026-01-01", "2026-02-01 prima del trasloco",
                                       "2026-02-30"};
  for (int d = 8; d <= 20; ++d)
    expected.push_back(dailyCopyName(year_month_day{year{2026}, month{2}, day{static_cast<unsigned>(d)}}));
  expected.push_back("2026-03-02");
  expected.push_back("note.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(backup()), expected);
  EXPECT_EQ(readBytes(elsewhere.file("keep.txt")), "mine");
}

// A stale .copia-in-corso from an earlier run. Its vecchio.pdf must not reach the new copy, which
// must equal data() exactly.
TEST_F(DailyCopyTest, ALeftoverOfACopyCutShortIsDiscardedAndTheCopyMadeAgain) {
  fs::create_directories(backup(".copia-in-corso/Documenti_Allegati"));
  writeBytes(backup(".copia-in-corso/Veicoli.pro"), "half");
  writeBytes(backup(".copia-in-corso/Documenti_Allegati/vecchio.pdf"), "old");
  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  EXPECT_EQ(filesUnder(backup("2026-03-02")), data());
  EXPECT_FALSE(fs::exists(backup(".copia-in-corso")));
}

TEST_F(DailyCopyTest, AKillDuringTheCopyLeavesNoDatedFolderAndTheNextStartCopiesAgain) {
  // The copy runs in another process, because fileDone raises SIGKILL after the first file and the
  // copy dies midway; wait() gives -1 for that killed run.
  Workstation killed([&] {
    DailyCopyOptions options;
    options.fileDone = [](std::string_view) { ::raise(SIGKILL); };
    makeDailyCopy(dir.path(), kMonday, options);
    return 0;
  });
  EXPECT_EQ(killed.wait(), -1);
  EXPECT_FALSE(fs::exists(backup("2026-03-02")));
  EXPECT_TRUE(fs::exists(backup(".copia-in-corso")));

  ASSERT_EQ(copy(kMonday), CopyOutcome::Made);
  EXPECT_EQ(filesUnder(backup("2026-03-02")), data());
  EXPECT_FALSE(fs::exists(backup(".copia-in-corso")));
}

// stop is set once the first file is copied. The copy ends as Stopped and leaves only the lock,
// and a later call without the flag makes the copy as usual.
TEST_F(DailyCopyTest, ACopyAskedToStopLeavesNothing) {
  std::atomic<bool> stop{false};
  DailyCopyOptions options;
  options.stop = &stop;
  options.fileDone = [&](std::string_view) { stop = true; };
  EXPECT_EQ(copy(kMonday, options), CopyOutcome::Stopped);
  EXPECT_EQ(namesIn(backup()), (std::vector<std::string>{".copia.lock"}));
  EXPECT_EQ(copy(kMonday), CopyOutcome::Made);
}

TEST_F(DailyCopyTest, TwoProgramsStartingAtOnceMakeOneCopy) {
  // Enough cards that the two copies overlap in time.
  std::vector<Record> many(3000, vehicle("AB123CD"));
  test::writeArchive(dir.file("Veicoli.pro"), many);
  // Both wait for the same moment, then go.
  const auto go = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  const auto start = [&] {
    std::this_thread::sleep_until(go);
    return static_cast<int>(makeDailyCopy(dir.path(), kMonday).outcome);
  };
  Workstation first(start), second(start);
  std::vector<int> outcomes = {first.wait(), second.wait()};
  std::sort(outcomes.begin(), outcomes.end());
  // Exactly one of them makes the copy; depending on timing, the other finds it already made or
  // finds the lock held. Sorting removes any dependence on which process did which.
  EXPECT_EQ(outcomes[0], static_cast<int>(CopyOutcome::Made));
  EXPECT_TRUE(outcomes[1] == static_cast<int>(CopyOutcome::AlreadyMade) ||
              outcomes[1] == static_cast<int>(CopyOutcome::Elsewhere))
      << outcomes[1];
  EXPECT_EQ(filesUnder(backup("2026-03-02")), data());
  EXPECT_EQ(namesIn(backup()), (std::vector<std::string>{".copia.lock", "2026-03-02"}));
}

// This test holds an exclusive lock on .copia.lock, as another workstation would. makeDailyCopy
// then reports Elsewhere and creates nothing, and once the lock is released it makes the copy.
TEST_F(DailyCopyTest, WhileAnotherWorkstationCopiesThisOneLeavesTheWorkToIt) {
  fs::create_directory(backup());
  io::File held = io::openRegular(backup(".copia.lock"), io::Access::ReadWrite, true);
  ASSERT_TRUE(held.lock(io::LockKind::Exclusive, 0, 0));
  EXPECT_EQ(copy(kMonday), CopyOutcome::Elsewhere);
  EXPECT_EQ(namesIn(backup()), (std::vector<std::string>{".copia.lock"}));
  held.close();
  EXPECT_EQ(copy(kMonday), CopyOutcome::Made);
}

// appending holds the append lock of Veicoli.pro. The copy started meanwhile must still be
// waiting, and it completes only after the card is appended and the lock released.
TEST_F(DailyCopyTest, AnArchiveIsCopiedWhenNoAppendIsUnderWay) {
  ArchiveFile appending;
  ASSERT_TRUE(appending.open(dir.file("Veicoli.pro"), veicoloLayout().size()));
  ASSERT_TRUE(appending.lockAppends());
  Workstation copying([&] { return makeDailyCopy(dir.path(), kMonday).outcome == CopyOutcome::Made ? 0 : 1; });
  EXPECT_TRUE(copying.stillWaiting());
  ASSERT_GE(appending.appendHoldingLock(vehicle("IJ789KL").data()), 0);
  ASSERT_TRUE(appending.unlockAppends());
  EXPECT_EQ(copying.wait(), 0);
  // The card appended before the copy could start is in it, whole.
  EXPECT_EQ(readBytes(backup("2026-03-02/Veicoli.pro")), readBytes(dir.file("Veicoli.pro")));
  // Two cards from SetUp plus the appended one, each 3378 bytes for veicolo (Desc03's slot ends at
  // 3127 + 1 + 250).
  EXPECT_EQ(readBytes(dir.file("Veicoli.pro")).size(), 3u * 3378);
}

// Each case makes Backup unusable in a different way, in a fresh folder; a Backup that is a link
// to another folder is refused like a file. The error must name the cause and Backup, and neither
// the dated folder nor .copia-in-corso may remain.
TEST_F(DailyCopyTest, AFailureNamesItsCauseAndLeavesNoCopyBehind) {
  const struct {
    const char* what;
    std::function<void(const TempDir&)> prepare;
    const char* cause;
  } cases[] = {
      {"program folder read-only", [](const TempDir& d) { test::makeReadOnly(d.path()); }, "create folder"},
      {"Backup read-only",
       [](const TempDir& d) {
         fs::create_directory(d.file("Backup"));
         test::makeReadOnly(d.file("Backup"));
       },
       "write into"},
      {"Backup is a file", [](const TempDir& d) { writeBytes(d.file("Backup"), "x"); }, "open folder"},
      {"Backup is a link", [](const TempDir& d) { fs::create_directory_symlink("/tmp", d.file("Backup")); },
       "open folder"},
      {"the day's name is a file",
       [](const TempDir& d) {
         fs::create_directory(d.file("Backup"));
         writeBytes(d.file("Backup/2026-03-02"), "x");
       },
       "in the way"},
  };
  for (const auto& c : cases) {
    TempDir d;
    writeBytes(d.file("Veicoli.pro"), "cards");
    c.prepare(d);
    const DailyCopyResult result = makeDailyCopy(d.path(), kMonday);
    EXPECT_EQ(result.outcome, CopyOutcome::Failed) << c.what;
    EXPECT_NE(result.error.find(c.cause), std::string::npos) << c.what << ": " << result.error;
    EXPECT_NE(result.error.find("Backup"), std::string::npos) << c.what << ": " << result.error;
    EXPECT_FALSE(fs::is_directory(d.file("Backup/2026-03-02"))) << c.what;
    EXPECT_FALSE(fs::exists(d.file("Backup/.copia-in-corso"))) << c.what;
  }
}

// 100 cards are 337,800 bytes, over the 100,000-byte file size limit, so writing the copy of
// Veicoli.pro fails. The result is turned into an exit code of 0 or 1 because it is checked inside
// withFileSizeLimit.
TEST_F(DailyCopyTest, AFullDiskFailsTheCopyAndLeavesNoHalfOfIt) {
  std::vector<Record> many(100, vehicle("AB123CD"));
  test::writeArchive(dir.file("Veicoli.pro"), many);
  const int code = test::withFileSizeLimit(100000, [&] {
    const DailyCopyResult result = makeDailyCopy(dir.path(), kMonday);
    const bool named = result.error.find("Veicoli.pro") != std::string::npos;
    return result.outcome == CopyOutcome::Failed && named ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  // Nothing but the lock is left in Backup.
  EXPECT_EQ(namesIn(backup()), (std::vector<std::string>{".copia.lock"}));
}

TEST(DailyCopyWarning, IsShownOnceADay) {
  TempDir dir;
  const std::string memory = dir.file("avviso");
  // firstWarningToday remembers the day in the memory file: it answers true on the first call of a
  // day, false on later calls that day, and true again on a new day.
  EXPECT_TRUE(firstWarningToday(memory, kMonday));
  EXPECT_FALSE(firstWarningToday(memory, kMonday));
  EXPECT_TRUE(firstWarningToday(memory, kTuesday));
  EXPECT_FALSE(firstWarningToday(memory, kTuesday));
  // Without a memory it is shown every time rather than never.
  const std::string nowhere = dir.file("missing/avviso");
  EXPECT_TRUE(firstWarningToday(nowhere, kMonday));
  EXPECT_TRUE(firstWarningToday(nowhere, kMonday));
}

}  // namespace
}  // namespace carvetra
