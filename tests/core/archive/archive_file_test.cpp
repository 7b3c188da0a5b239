/*
 * Exercises the archive calls on a real file in a temporary folder, using vehicle cards of 3378
 * bytes. countCards creates a missing archive empty, appendCard returns the new card's index,
 * updateCard rewrites a card in place, and readCard and scanArchive read whole cards back. A
 * trailing piece shorter than a card is ignored by counting and scanning and is overwritten by the
 * next append. A read-only file or folder makes every call fail without changing or creating
 * anything. Forked processes appending at once must lose and overlap no card.
 */
#include "core/archive/archive_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "support/temp_dir.h"

namespace carvetra {
namespace {

using test::TempDir;

// Every field but the plate is fixed, so the tests tell cards apart by Targa alone.
Record vehicle(const std::string& plate) {
  Record r(veicoloLayout());
  r.setText("Marca", "Fiat");
  r.setText("Modello", "Panda");
  r.setText("Targa", plate);
  r.setText("Proprietario", "Rossi Mario");
  r.setText("Ricontatta", kNo);
  return r;
}

TEST(ArchiveFile, OpeningAMissingArchiveCreatesItEmpty) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  // Counting creates the missing file and finds zero cards; the size check shows nothing was
  // written into it.
  EXPECT_EQ(countCards(path, 3378), 0);
  EXPECT_EQ(test::readBytes(path).size(), 0u);
}

TEST(ArchiveFile, AppendReadAndUpdateInPlace) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  // appendCard returns the index the card was written at: 0 for the first, 1 for the second.
  EXPECT_EQ(appendCard(path, vehicle("AA111AA")), 0);
  EXPECT_EQ(appendCard(path, vehicle("BB222BB")), 1);
  // The update replaces card 0 without growing the file: two cards, 2 × 3378 = 6756 bytes.
  EXPECT_TRUE(updateCard(path, 0, vehicle("CC333CC")));
  EXPECT_EQ(countCards(path, 3378), 2);
  EXPECT_EQ(test::readBytes(path).size(), 2u * 3378);

  Record r(veicoloLayout());
  ASSERT_TRUE(readCard(path, 0, r));
  EXPECT_EQ(r.text("Targa"), "CC333CC");
  ASSERT_TRUE(readCard(path, 1, r));
  EXPECT_EQ(r.text("Targa"), "BB222BB");
  // Index 2 equals the count, so the read fails instead of reading past the last card.
  EXPECT_FALSE(readCard(path, 2, r));
}

TEST(ArchiveFile, ATrailingPartialRecordIsIgnoredAndOverwrittenByTheNextAppend) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  appendCard(path, vehicle("AA111AA"));
  // 100 extra bytes are less than one card, so the count stays at 1.
  test::writeBytes(path, test::readBytes(path) + std::string(100, 'x'));
  EXPECT_EQ(countCards(path, 3378), 1);

  int visited = 0;
  EXPECT_TRUE(scanArchive(path, 3378, [&](const std::uint8_t*, std::int64_t) { return ++visited, true; }));
  EXPECT_EQ(visited, 1);

  // The new card is written at byte 3378, over the 100 junk bytes, and the file ends exactly after
  // it at 6756 bytes.
  EXPECT_EQ(appendCard(path, vehicle("BB222BB")), 1);
  EXPECT_EQ(test::readBytes(path).size(), 2u * 3378);
  Record r(veicoloLayout());
  ASSERT_TRUE(readCard(path, 1, r));
  EXPECT_EQ(r.text("Targa"), "BB222BB");
}

TEST(ArchiveFile, ReadOnlyFileOrFolderRefusesEveryAction) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  appendCard(path, vehicle("AA111AA"));
  const std::string before = test::readBytes(path);
  test::makeReadOnly(path);
  std::string error;
  Record r(veicoloLayout());
  // Even counting fails on a read-only file, so each call needs write access to the archive.
  EXPECT_EQ(countCards(path, 3378, &error), -1);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(readCard(path, 0, r));
  EXPECT_EQ(appendCard(path, vehicle("BB222BB")), -1);
  EXPECT_FALSE(updateCard(path, 0, vehicle("BB222BB")));
  EXPECT_FALSE(scanArchive(path, 3378, [](const std::uint8_t*, std::int64_t) { return true; }));
  EXPECT_EQ(test::readBytes(path), before);

  TempDir locked;
  test::makeReadOnly(locked.path());
  EXPECT_EQ(countCards(locked.file("Deleghe.pro"), 3733), -1);
  // In a read-only folder the missing archive cannot be created: the count fails and no file
  // appears.
  EXPECT_FALSE(std::filesystem::exists(locked.file("Deleghe.pro")));
}

TEST(ArchiveFile, ScanVisitsEveryCardInOrderAcrossBlocksAndCanStop) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  // More cards than one read block holds.
  const int n = 700;
  for (int i = 0; i < n; ++i) appendCard(path, vehicle("T" + std::to_string(i)));
  std::int64_t expected = 0;
  EXPECT_TRUE(scanArchive(path, 3378, [&](const std::uint8_t* rec, std::int64_t index) {
    EXPECT_EQ(index, expected);
    EXPECT_EQ(slotBytes(veicoloLayout(), rec, 3), "T" + std::to_string(expected));
    ++expected;
    return true;
  }));
  EXPECT_EQ(expected, n);
  int seen = 0;
  // The fifth call returns false (5 < 5), so exactly five cards are visited, and stopping early
  // still counts as success.
  EXPECT_TRUE(scanArchive(path, 3378, [&](const std::uint8_t*, std::int64_t) { return ++seen < 5; }));
  EXPECT_EQ(seen, 5);
}

TEST(ArchiveFile, SeveralProcessesAppendingAtOnceLoseNoCard) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  const int processes = 6, each = 40;
  std::vector<pid_t> children;
  for (int p = 0; p < processes; ++p) {
    // Each child appends 40 cards with plates P<p>N<i>, distinct across all children. It leaves
    // through _exit, which skips atexit handlers and stdio flushing inherited from the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < each; ++i)
        if (appendCard(path, vehicle("P" + std::to_string(p) + "N" + std::to_string(i))) < 0) ++failures;
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A nonzero exit means at least one append in that child returned a negative index.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> plates;
  EXPECT_TRUE(scanArchive(path, 3378, [&](const std::uint8_t* rec, std::int64_t) {
    Record r(veicoloLayout());
    // The raw bytes are copied into a Record so its fields can be read by name.
    std::copy(rec, rec + 3378, r.data());
    EXPECT_EQ(r.text("Proprietario"), "Rossi Mario");
    plates.insert(r.text("Targa"));
    return true;
  }));
  // 240 distinct plates in exactly 240 × 3378 = 810720 bytes: no append wrote over another or left
  // a gap.
  EXPECT_EQ(plates.size(), static_cast<std::size_t>(processes * each));
  EXPECT_EQ(test::readBytes(path).size(), static_cast<std::size_t>(processes * each * 3378));
}

}  // namespace
}  // namespace carvetra
