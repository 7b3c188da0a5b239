// What a crash or a full disk leaves behind: whole cards, the old settings, and an
// archive the next save can append to.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/archive/archive_file.h"
#include "core/ini/ini.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

using test::TempDir;
using test::withFileSizeLimit;

// The plate T<n> records which append wrote the card, so a scan can check their order.
Record card(int n) {
  Record r(veicoloLayout());
  r.setText("Marca", "Fiat");
  r.setText("Targa", "T" + std::to_string(n));
  r.setText("Note", std::string(200, 'n'));
  return r;
}

TEST(Faults, AProcessKilledWhileSavingLeavesWholeCards) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Card i/2 already holds card(i/2), so each update rewrites the same bytes, and the expected
    // plates stay T0, T1, ... even while updates run between appends.
    for (int i = 0;; ++i) {
      if (appendCard(path, card(i)) < 0) ::_exit(1);
      if (i % 3 == 0) updateCard(path, i / 2, card(i / 2));
    }
  }
  // The kill lands at an arbitrary point, possibly in the middle of an append or an update.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);

  const std::int64_t n = countCards(path, 3378);
  ASSERT_GT(n, 0);
  int expected = 0;
  EXPECT_TRUE(scanArchive(path, 3378, [&](const std::uint8_t* rec, std::int64_t) {
    EXPECT_EQ(slotBytes(veicoloLayout(), rec, 3), "T" + std::to_string(expected++));
    return true;
  }));
  // The next append lands exactly at index n, and the file holds n + 1 whole cards, so any torn
  // tail was overwritten.
  EXPECT_EQ(appendCard(path, card(999999)), n);
  EXPECT_EQ(test::readBytes(path).size(), static_cast<std::size_t>((n + 1) * 3378));
}

TEST(Faults, AFullDiskFailsTheSaveAndKeepsTheArchiveWhole) {
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  for (int i = 0; i < 3; ++i) appendCard(path, card(i));
  const std::string before = test::readBytes(path);
  // Room for one more card and a half: the first append fits, the second does not.
  const int code = withFileSizeLimit(3378 * 4 + 1000, [&] {
    if (appendCard(path, card(3)) != 3) return 10;
    if (appendCard(path, card(4)) != -1) return 11;
    // An update of a card inside the limit still succeeds.
    if (!updateCard(path, 0, card(7))) return 12;
    return 0;
  });
  EXPECT_EQ(code, 0);
  // The failed append left no partial bytes, and cards 1 and 2 are unchanged.
  EXPECT_EQ(test::readBytes(path).size(), 4u * 3378);
  EXPECT_EQ(test::readBytes(path).substr(3378, 2 * 3378), before.substr(3378, 2 * 3378));
  Record r(veicoloLayout());
  ASSERT_TRUE(readCard(path, 3, r));
  EXPECT_EQ(r.text("Targa"), "T3");
}

TEST(Faults, AFullDiskKeepsTheOldSettings) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  ASSERT_TRUE(iniWrite(path, "Certificati", "Impresa", "Rossi srl"));
  const std::string before = test::readBytes(path);
  const int code =
      withFileSizeLimit(8, [&] { return iniWrite(path, "Certificati", "Impresa", std::string(500, 'x')) ? 1 : 0; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(test::readBytes(path), before);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  // The failed write leaves no other file behind in the folder.
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace carvetra
