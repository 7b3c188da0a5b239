// A workstation stopped while it holds a lock (a frozen machine, a program stopped in a
// debugger, here SIGSTOP) holds the others for kLockPatience at most.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/card_save.h"
#include "core/io/file.h"
#include "support/cards.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

using Clock = std::chrono::steady_clock;

// A second workstation that takes the archive's append lock and stops there.
class StoppedHolder {
 public:
  // The child opens the archive, takes the append lock, writes the marker file, then stops itself.
  // The lock stays held by a process that neither runs nor exits.
  explicit StoppedHolder(const std::string& path)
      : held_(path + ".tenuto"), holder_([path, held = held_] {
          ArchiveFile file;
          if (!file.open(path, veicoloLayout().size()) || !file.lockAppends()) return 1;
          test::writeBytes(held, "s");
          ::raise(SIGSTOP);
          return 0;
        }) {
    // Stopped once it holds the lock, which it says by a file beside the archive.
    for (int i = 0; i < 500 && !std::filesystem::exists(held_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait lasts up to 500 × 10 ms = 5 s for the marker.
    if (!std::filesystem::exists(held_)) ADD_FAILURE() << "the other workstation never took the lock";
    // The marker is written before raise, so a short pause lets the child reach the stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // SIGKILL ends even a stopped process, and waiting reaps it, which releases its lock.
  ~StoppedHolder() {
    ::kill(holder_.pid(), SIGKILL);
    holder_.wait();
  }

 private:
  std::string held_;
  test::Workstation holder_;
};

TEST(LockWait, ASaveGivesUpAfterThePatienceAndTellsTheWaitOnceItLasts) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  test::writeArchive(path, {test::card(veicoloLayout(), {{"Targa", "AA111AA"}})});
  const std::string before = test::readBytes(path);
  StoppedHolder holder(path);

  std::vector<std::pair<bool, Clock::duration>> told;
  const Clock::time_point start = Clock::now();
  // Each notice is recorded with the time elapsed since the save began.
  io::setLockWaitNotice([&](bool waiting) { told.emplace_back(waiting, Clock::now() - start); });
  std::string error;
  const SaveOutcome outcome =
      saveCard(path, test::card(veicoloLayout(), {{"Targa", "BB222BB"}}), std::nullopt, nullptr, {}, &error);
  const Clock::duration waited = Clock::now() - start;
  // The notice is cleared so later tests do not call into this test's captured locals.
  io::setLockWaitNotice({});

  EXPECT_EQ(outcome.kind, SaveOutcome::Failed);
  EXPECT_TRUE(io::isLockBusy(error)) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_GE(waited, io::kLockPatience);
  EXPECT_EQ(test::readBytes(path), before);
  // Exactly two notices: "waiting" between kLockNotice and kLockPatience, then "done" when the
  // wait ends.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[0].first);
  EXPECT_GE(told[0].second, io::kLockNotice);
  EXPECT_LT(told[0].second, io::kLockPatience);
  EXPECT_FALSE(told[1].first);
}

TEST(LockWait, AShortWaitIsNotToldAndAFailureIsNoBusyLock) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  // The append lock byte is taken directly through io::File, the same byte appendCard must lock.
  io::File held = io::openRegular(path, io::Access::ReadWrite, true);
  ASSERT_TRUE(held.lock(io::LockKind::Exclusive, kAppendLockByte, 1));
  int told = 0;
  io::setLockWaitNotice([&](bool) { ++told; });
  // Closing the file after about 100 ms releases the lock and lets the blocked append go on.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held.close();
  });
  EXPECT_GE(appendCard(path, test::card(veicoloLayout(), {{"Targa", "CC333CC"}})), 0);
  release.join();
  io::setLockWaitNotice({});
  // A wait of about 100 ms drew no notice.
  EXPECT_EQ(told, 0);
  std::string error;
  // A path in a missing folder fails for another reason, and isLockBusy tells that error apart
  // from a busy lock.
  EXPECT_LT(countCards(dir.file("mancante/Veicoli.pro"), veicoloLayout().size(), &error), 0);
  EXPECT_FALSE(io::isLockBusy(error)) << error;
}

}  // namespace
}  // namespace carvetra
