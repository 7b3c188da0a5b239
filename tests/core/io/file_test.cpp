// The file layer as both systems must behave: names beyond ASCII and beyond 260
// characters, files replaced while another handle has them open, byte-range locks
// between two opens and two processes, and what stands under a program file's name.
// These run on Linux and, cross-compiled, on Windows (under Wine here).
#include "core/io/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/archive/archive_file.h"
#include "core/ini/ini.h"
#include "core/io/whole_file.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;
using test::fsPath;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Builds a vehicle card with only the plate and the make set, so the two plates used below tell
// apart which card a read brings back.
Record vehicle(const std::string& plate) {
  Record r(veicoloLayout());
  r.setText("Targa", plate);
  r.setText("Marca", "Fiat");
  return r;
}

// What the archive, the settings and the whole-file writes do in a folder of that name.
void workIn(const std::string& folder) {
  // The caller passes a folder that does not exist yet, so its last level is made here before any
  // file goes into it.
  ASSERT_TRUE(io::makeFolder(folder));
  const std::string archive = folder + "/Veicoli.pro";
  std::string error;
  // appendCard returns the index of the card it added: 0 here and 1 next, so the archive started
  // empty and grew by one card each time.
  ASSERT_EQ(appendCard(archive, vehicle("AB123CD"), &error), 0) << error;
  ASSERT_EQ(appendCard(archive, vehicle("EF456GH"), &error), 1) << error;
  Record back(veicoloLayout());
  ASSERT_TRUE(readCard(archive, 1, back, &error)) << error;
  EXPECT_EQ(back.text("Targa"), "EF456GH");
  std::vector<std::string> plates;
  // The callback gets each card's raw bytes and its index, and returning true goes on to the next
  // card. Copying the bytes into a Record of the same layout lets the plate be read back as text.
  ASSERT_TRUE(scanArchive(
      archive, veicoloLayout().size(),
      [&](const std::uint8_t* card, std::int64_t) {
        Record r(veicoloLayout());
        std::copy(card, card + veicoloLayout().size(), r.data());
        plates.push_back(r.text("Targa"));
        return true;
      },
      &error))
      << error;
  EXPECT_EQ(plates, (std::vector<std::string>{"AB123CD", "EF456GH"}));

  const std::string ini = folder + "/Carvetra.ini";
  // The second write adds a section the file lacks after the first one, and every line ends in
  // CRLF.
  ASSERT_TRUE(iniWrite(ini, "Certificati", "Comune", "Reggio nell'Emilia", &error)) << error;
  ASSERT_TRUE(iniWrite(ini, "Numerazione Certificati", "Inizio", "7", &error)) << error;
  EXPECT_EQ(readBytes(ini), "[Certificati]\r\nComune=Reggio nell'Emilia\r\n[Numerazione Certificati]\r\nInizio=7\r\n");
  // Exactly the two program files remain, so none of the writes above left a temporary name beside
  // them.
  EXPECT_EQ(io::namesIn(folder), (std::vector<std::string>{"Carvetra.ini", "Veicoli.pro"}));
}

TEST(FileNames, AFolderNamedBeyondAsciiHoldsTheArchiveAndTheSettings) {
  TempDir dir;
  // The folder's name holds bytes beyond ASCII, kept as UTF-8 in a std::string; fsPath is used
  // wherever std::filesystem has to see such a name.
  const std::string folder = dir.file("Autodemolizioni Citt\xC3\xA0 \xE2\x82\xAC");
  workIn(folder);
  EXPECT_TRUE(fs::is_regular_file(fsPath(folder + "/Veicoli.pro")));
  EXPECT_EQ(io::namesIn(dir.path()), std::vector<std::string>{"Autodemolizioni Citt\xC3\xA0 \xE2\x82\xAC"});
}

TEST(FileNames, AFolderDeeperThanTwoHundredSixtyCharactersWorks) {
  TempDir dir;
  std::string folder = dir.path();
  // Each level adds about 48 characters and is made in turn, so the parents exist before each
  // child. The loop stops once the path passes 300 characters, beyond the 260 the test name refers
  // to.
  for (int level = 0; folder.size() < 300; ++level) {
    folder += "/cartella-dei-documenti-del-centro-di-raccolta-" + std::to_string(level);
    ASSERT_TRUE(io::makeFolder(folder)) << folder;
  }
  workIn(folder + "/dati");
}

TEST(Replacing, AFileAnotherHandleHasOpenIsReplacedAndTheHandleKeepsTheOldBytes) {
  TempDir dir;
  const std::string path = dir.file("Veicoli_e_Proprietari.xls");
  writeBytes(path, "earlier sheet");
  io::File reader = io::openRegular(path, io::Access::Read);
  ASSERT_TRUE(reader);
  std::string error;
  // The replacement is made while reader still has the file open, and it must not fail because of
  // that.
  ASSERT_TRUE(io::writeFileAtomically(path, "new sheet", &error)) << error;
  EXPECT_EQ(readBytes(path), "new sheet");
  char old[32] = {};
  // readUpToAt returns the count of bytes read: 13, the length of "earlier sheet", not the 9 of
  // "new sheet", so the open handle still sees the old file.
  EXPECT_EQ(reader.readUpToAt(old, sizeof old, 0), 13);
  EXPECT_EQ(std::string(old), "earlier sheet");
  // The old bytes go with the last handle on them (on Windows their name too).
  reader.close();
  // Once the last handle is closed, only the one name is left in the folder.
  EXPECT_EQ(io::namesIn(dir.path()), std::vector<std::string>{"Veicoli_e_Proprietari.xls"});
}

TEST(Replacing, TheSettingsAreRewrittenWhileTheirLockIsHeld) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  writeBytes(path, "[Certificati]\r\nComune=Modena\r\n");
  std::string error;
  // Three rewrites in a row each replace the same key, so only the last value and no leftover file
  // remain.
  for (const char* place : {"Carpi", "Sassuolo", "Mirandola"})
    ASSERT_TRUE(iniWrite(path, "Certificati", "Comune", place, &error)) << error;
  EXPECT_EQ(readBytes(path), "[Certificati]\r\nComune=Mirandola\r\n");
  EXPECT_EQ(io::namesIn(dir.path()), std::vector<std::string>{"Carvetra.ini"});
}

TEST(SpecialNames, AFolderUnderAProgramFileNameIsRefusedAtOnce) {
  TempDir dir;
  const std::string path = dir.file("Deleghe.pro");
  // A folder is made under the archive's name, so every operation below meets a directory.
  ASSERT_TRUE(io::makeFolder(path));
  std::string error;
  // The open fails at once with errno set to EISDIR, and the error text names the path.
  EXPECT_FALSE(io::openRegular(path, io::Access::ReadWrite, true, &error));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_NE(error.find(path), std::string::npos) << error;
  // countCards reports -1 instead of treating the folder as an archive of zero cards.
  EXPECT_EQ(countCards(path, delegaLayout().size(), &error), -1);
  EXPECT_FALSE(io::writeFileAtomically(path, "x", &error));
  EXPECT_EQ(io::examine(path).kind, io::Kind::Folder);
}

TEST(Locks, TwoOpensOfOneArchiveExcludeEachOtherAsTwoWorkstationsDo) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  ASSERT_EQ(appendCard(path, vehicle("AB123CD")), 0);
  // Two separate opens of one file in one process: the byte-range locks below must conflict
  // between them as they would between two machines.
  io::File first = io::openRegular(path, io::Access::ReadWrite);
  io::File second = io::openRegular(path, io::Access::ReadWrite);
  ASSERT_TRUE(first && second);
  const std::int64_t card = veicoloLayout().size();

  // Lock ranges are a start and a length in bytes, so 0 and card cover card 0 alone.
  ASSERT_TRUE(first.lock(io::LockKind::Exclusive, 0, card));
  // tryLock does not wait: it fails at once with EAGAIN while the conflicting range is held.
  EXPECT_FALSE(second.tryLock(io::LockKind::Shared, 0, card));
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_TRUE(second.tryLock(io::LockKind::Exclusive, card, card));  // the next card is free
  ASSERT_TRUE(second.unlock(card, card));
  ASSERT_TRUE(first.unlock(0, card));
  EXPECT_TRUE(second.tryLock(io::LockKind::Shared, 0, card));
  // With both ranges released, two shared locks on the same range are held together.
  EXPECT_TRUE(first.tryLock(io::LockKind::Shared, 0, card));  // readers share

  // The append lock, far past any card, and a lock to the end of every file.
  ASSERT_TRUE(first.lock(io::LockKind::Exclusive, kAppendLockByte, 1));
  EXPECT_FALSE(second.tryLock(io::LockKind::Exclusive, kAppendLockByte, 1));
  // A length of 0 reaches to the end of the file and beyond, so a lock starting at card 4 still
  // overlaps the held append byte.
  EXPECT_FALSE(second.tryLock(io::LockKind::Exclusive, 4 * card, 0));
  // Closing first gives up its locks without an unlock call, so second can now take the append
  // byte.
  first.close();
  EXPECT_TRUE(second.tryLock(io::LockKind::Exclusive, kAppendLockByte, 1));
}

TEST(Locks, AScanReadsEveryCardWhileAnotherOpenHoldsOneToWriteIt) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  // Fifty appends return indexes 0 to 49 in order, so card 20 exists to be locked.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(appendCard(path, vehicle("AB" + std::to_string(i))), i);
  ArchiveFile saving;
  ASSERT_TRUE(saving.open(path, veicoloLayout().size()));
  // lockCard takes a card index, not a byte offset.
  ASSERT_TRUE(saving.lockCard(20, io::LockKind::Exclusive));
  // Held for a moment, as a save holds it.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    saving.unlockCard(20);
  });
  int seen = 0;
  std::string error;
  EXPECT_TRUE(scanArchive(
      path, veicoloLayout().size(), [&](const std::uint8_t*, std::int64_t) { return ++seen, true; }, &error))
      << error;
  // Joined before the count is checked, so the release has happened whichever finished first.
  release.join();
  EXPECT_EQ(seen, 50);
}

// The second process: holds the append lock of the archive named by the environment
// until told to let it go. Skipped when run on its own.
TEST(LockHolder, HoldsTheAppendLockUntilReleased) {
  // The parent test puts the archive's path in this variable; when it is missing or empty this is
  // an ordinary run and nothing is held.
  const char* archive = std::getenv("CARVETRA_LOCK_HOLDER");
  if (!archive || !*archive) GTEST_SKIP() << "run by Locks.AnotherProcess...";
  ArchiveFile file;
  ASSERT_TRUE(file.open(archive, veicoloLayout().size()));
  ASSERT_TRUE(file.lockAppends());
  // The ".pronto" file tells the parent that the lock is held. The loop then waits for
  // ".rilascia", for at most 60 seconds.
  writeBytes(std::string(archive) + ".pronto", "");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(fsPath(std::string(archive) + ".rilascia")) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// _putenv_s on Windows, setenv with overwrite on POSIX: either way a later call replaces the
// value.
void setEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
  ::_putenv_s(name, value.c_str());
#else
  ::setenv(name, value.c_str(), 1);
#endif
}

TEST(Locks, AnotherProcessHoldingTheAppendLockHoldsBackAppendsUntilItLetsGo) {
  TempDir dir;
  const std::string archive = dir.file("Veicoli.pro");
  ASSERT_EQ(appendCard(archive, vehicle("AB123CD")), 0);
  const std::string self = io::executablePath();
  ASSERT_FALSE(self.empty());
  // Set before the child is started so that it inherits the path. It is cleared again once the
  // child is ready, so that a LockHolder run later in this process skips.
  setEnvironment("CARVETRA_LOCK_HOLDER", archive);
#ifdef _WIN32
  // cmd strips the outermost pair of quotes, so the whole command is wrapped in one more pair
  // around the quoted program path.
  const std::string command = "\"\"" + self + "\" --gtest_filter=LockHolder.*\"";
#else
  // Single quotes keep the path and the filter whole in the shell, and the child's output is
  // discarded.
  const std::string command = "'" + self + "' --gtest_filter='LockHolder.*' > /dev/null";
#endif
  int exitCode = -1;
  // std::system blocks until the child ends, so it runs on its own thread. An exit code of 0 means
  // the child's own run passed.
  std::thread holder([&] { exitCode = std::system(command.c_str()); });
  // The other process lets go when told, or when this test ends early.
  struct Release {
    std::string signal;
    std::thread& holder;
    // The destructor writes the release file and joins the thread, so an ASSERT that returns early
    // still stops the child and never destroys a joinable std::thread, which would call
    // std::terminate.
    ~Release() {
      writeBytes(signal, "");
      if (holder.joinable()) holder.join();
    }
  } release{archive + ".rilascia", holder};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits up to 30 seconds for the child to report that it holds the lock.
  while (!fs::exists(fsPath(archive + ".pronto")) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  setEnvironment("CARVETRA_LOCK_HOLDER", "");
  ASSERT_TRUE(fs::exists(fsPath(archive + ".pronto")));

  io::File probe = io::openRegular(archive, io::Access::ReadWrite);
  // A probe from this process cannot take the append byte, so the child's lock holds across
  // processes.
  EXPECT_FALSE(probe.tryLock(io::LockKind::Exclusive, kAppendLockByte, 1));
  // Cards stay readable meanwhile.
  Record back(veicoloLayout());
  EXPECT_TRUE(readCard(archive, 0, back));

  std::int64_t index = -1;
  // The append waits on the append lock in its own thread; index stays -1 until it returns.
  std::thread appending([&] { index = appendCard(archive, vehicle("EF456GH")); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(index, -1);  // still waiting for the other process
  // Once the child is told to let go, the waiting append goes through and gets index 1, after the
  // first card.
  writeBytes(archive + ".rilascia", "");
  appending.join();
  EXPECT_EQ(index, 1);
  // Joined here, so Release's destructor later finds the thread no longer joinable and only writes
  // the file again.
  holder.join();
  EXPECT_EQ(exitCode, 0);
}

TEST(Names, TheProgramKnowsItsOwnFileAndTheFolderPartOfAPath) {
  const std::string self = io::executablePath();
  // The name of the running test binary must appear in the path found for it.
  EXPECT_NE(self.find("core_tests"), std::string::npos) << self;
  EXPECT_EQ(io::examineFollowing(self).kind, io::Kind::File);
  EXPECT_EQ(io::folderOf("dati/Veicoli.pro"), "dati");
  // A bare file name gets "." as its folder rather than an empty string.
  EXPECT_EQ(io::folderOf("Veicoli.pro"), ".");
#ifdef _WIN32
  EXPECT_EQ(io::folderOf("C:\\Carvetra\\Veicoli.pro"), "C:\\Carvetra");
#endif
}

}  // namespace
}  // namespace carvetra
