// The one scan of an archive: every whole card once, in order, with its own bytes,
// whether it is read through a map or block by block, and what another process writing
// the archive meanwhile sees.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/archive/archive_file.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

// An archive of n vehicle cards in which every byte tells its card and its place in
// it, followed by extra bytes of a card cut short.
std::string numberedCards(int n, int extra) {
  const std::size_t size = static_cast<std::size_t>(veicoloLayout().size());
  std::string bytes(static_cast<std::size_t>(n) * size + static_cast<std::size_t>(extra), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i / size) * 7 + i % 251);
  return bytes;
}

bool holdsCard(const std::string& bytes, std::int64_t index, const std::uint8_t* record) {
  const std::size_t size = static_cast<std::size_t>(veicoloLayout().size());
  return std::string_view(reinterpret_cast<const char*>(record), size) ==
         std::string_view(bytes).substr(static_cast<std::size_t>(index) * size, size);
}

struct ScanCase {
  const char* what;
  int cards;
  int extraBytes;
  int stopAt;  // the index at which visit says stop, or -1
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }

class ScanArchive : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanArchive, VisitsEveryWholeCardOnceInOrderWithItsOwnBytes) {
  const ScanCase& c = GetParam();
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  const std::string bytes = numberedCards(c.cards, c.extraBytes);
  test::writeBytes(path, bytes);
  std::int64_t next = 0;
  bool intact = true;
  ASSERT_TRUE(scanArchive(path, veicoloLayout().size(), [&](const std::uint8_t* record, std::int64_t index) {
    intact = intact && index == next && holdsCard(bytes, index, record);
    ++next;
    return index != c.stopAt;
  }));
  EXPECT_TRUE(intact);
  EXPECT_EQ(next, c.stopAt >= 0 ? c.stopAt + 1 : c.cards);
  EXPECT_EQ(test::readBytes(path), bytes);
}

// A map holds 8 MiB, 2483 vehicle cards: 2600 cards take two, the second starting in
// the middle of a page and of a card.
INSTANTIATE_TEST_SUITE_P(Archives, ScanArchive,
                         ::testing::Values(ScanCase{"no card", 0, 0, -1}, ScanCase{"only part of a card", 0, 100, -1},
                                           ScanCase{"one card and part of another", 1, 3377, -1},
                                           ScanCase{"two maps", 2600, 0, -1},
                                           ScanCase{"two maps and part of a card", 2600, 1000, -1},
                                           ScanCase{"stopped at the first card", 5, 0, 0},
                                           ScanCase{"stopped in the second map", 2600, 0, 2500}));

TEST(ScanArchiveFile, AMissingArchiveIsCreatedEmptyAndAReadOnlyOneIsRefused) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  int visits = 0;
  const auto count = [&visits](const std::uint8_t*, std::int64_t) { return ++visits, true; };
  EXPECT_TRUE(scanArchive(path, veicoloLayout().size(), count));
  EXPECT_TRUE(std::filesystem::exists(path));

  test::writeBytes(path, numberedCards(2, 0));
  test::makeReadOnly(path);
  std::string error;
  EXPECT_FALSE(scanArchive(path, veicoloLayout().size(), count, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;

  test::TempDir locked;
  test::makeReadOnly(locked.path());
  EXPECT_FALSE(scanArchive(locked.file("Deleghe.pro"), delegaLayout().size(), count));
  EXPECT_FALSE(std::filesystem::exists(locked.file("Deleghe.pro")));
  EXPECT_EQ(visits, 0);
}

// True once the lease on the file of this inode is being broken: another process waits
// to open or cut it.
bool leaseBreaking(ino_t inode) {
  std::ifstream locks("/proc/locks");
  const std::string suffix = ":" + std::to_string(inode) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("LEASE") != std::string::npos && line.find("BREAKING") != std::string::npos &&
        line.find(suffix) != std::string::npos)
      return true;
  return false;
}

bool leasesGranted(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool granted = fd >= 0 && ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
  if (fd >= 0) ::close(fd);
  return granted;
}

bool exitsWithin(pid_t child, std::chrono::seconds limit, int& status) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Another process that opens the archive to write while a scan reads it in place
// waits only until the scan has visited its map: a save on another workstation never
// waits for the whole of a long scan. Cutting the archive meanwhile never ends the scan
// with a signal: every card it visits is whole, and it stops where the file now ends.
TEST(ScanArchiveFile, AnotherProcessWritingWaitsOnlyForTheMapBeingVisited) {
  constexpr int kPerMap = (8 << 20) / 3378;
  const struct {
    const char* what;
    bool cut;
  } cases[] = {{"a save of the first card", false}, {"a cut of the whole archive", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = dir.file("Veicoli.pro");
    const std::string bytes = numberedCards(3 * kPerMap, 0);
    test::writeBytes(path, bytes);
    if (!leasesGranted(path)) GTEST_SKIP() << "the temporary folder grants no file lease";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);

    pid_t writer = -1;
    int status = -1;
    std::int64_t visited = 0;
    bool intact = true;
    ASSERT_TRUE(scanArchive(path, veicoloLayout().size(), [&](const std::uint8_t* record, std::int64_t index) {
      if (index == 0) {
        writer = ::fork();
        if (writer == 0) {
          if (c.cut) ::_exit(::truncate(path.c_str(), 0) == 0 ? 0 : 1);
          const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
          ::_exit(fd >= 0 && ::pwrite(fd, "x", 1, 0) == 1 ? 0 : 1);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!leaseBreaking(st.st_ino) && std::chrono::steady_clock::now() < giveUp)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Past the first map the writer has had its turn, long before the scan is over
      // (and long before the system would break the lease by force).
      if (index == kPerMap) {
        EXPECT_TRUE(exitsWithin(writer, std::chrono::seconds(5), status));
      }
      intact = intact && holdsCard(bytes, index, record);
      ++visited;
      return true;
    }));
    EXPECT_TRUE(intact);
    if (status < 0) {
      ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (c.cut) {
      EXPECT_GE(visited, kPerMap);
      EXPECT_EQ(std::filesystem::file_size(path), 0u);
    } else {
      EXPECT_EQ(visited, 3 * kPerMap);
      EXPECT_EQ(test::readBytes(path)[0], 'x');
    }
  }
}

}  // namespace
}  // namespace carvetra
