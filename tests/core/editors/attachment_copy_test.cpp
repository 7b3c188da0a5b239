/*
 * Tests copyAttachment and attachmentTarget against a fresh attachment folder inside a temporary
 * directory. In each test a source file is copied to the folder under its own name: whole, stopped
 * by the progress callback, failing on a directory or under a file-size limit, or stopped by
 * SIGTERM sent to a child workstation process. The progress callback receives the bytes done and
 * the total, and it stops the copy by returning false. Each test then uses left() to check which
 * names the folder still holds, and so that no temporary file was left behind.
 */
#include "core/editors/attachment_copy.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "core/io/end_signals.h"
#include "core/io/file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;

class AttachmentCopyTest : public ::testing::Test {
 protected:
  // Every test gets a new TempDir, so the folder is created here before left() iterates it;
  // directory_iterator throws on a missing folder.
  void SetUp() override { fs::create_directory(folder); }

  // The names in the attachment folder: what a copy left there.
  std::set<std::string> left() const {
    std::set<std::string> names;
    // Directory order is unspecified, so the names go into a set and compare the same in any
    // order.
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }
  // A file of size bytes that costs no disk: its holes read as zeros.
  void makeSparse(const std::string& path, std::int64_t size) const {
    test::writeBytes(path, "inizio");
    // The file keeps the six bytes written above and grows to size with zeros. This ASSERT returns
    // only from this helper, not from the test.
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
  }

  test::TempDir dir;
  const std::string folder = dir.file("Documenti_Allegati");
  const std::string source = dir.file("scansione.pdf");
  // The target has the source's own file name, inside the attachment folder.
  const std::string target = folder + "/scansione.pdf";
};

TEST_F(AttachmentCopyTest, CopiesWholeAndTellsHowFarItHasGone) {
  std::string bytes;
  // Builds "0,1,2,..." until it reaches at least 3 MiB (3u << 20 = 3145728 bytes). The content
  // never repeats, so a misplaced or doubled block would show in the byte comparison.
  for (int i = 0; bytes.size() < 3u << 20; ++i) bytes += std::to_string(i) + ",";
  test::writeBytes(source, bytes);
  std::vector<std::int64_t> done;
  EXPECT_EQ(copyAttachment(source, target,
                           [&](std::int64_t d, std::int64_t total) {
                             // Every report carries the source's full size as its total.
                             EXPECT_EQ(total, static_cast<std::int64_t>(bytes.size()));
                             done.push_back(d);
                             return true;
                           }),
            CopyEnd::Copied);
  // EXPECT_TRUE on == keeps a mismatch from printing two 3 MiB strings.
  EXPECT_TRUE(test::readBytes(target) == bytes);
  ASSERT_FALSE(done.empty());
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  // Progress never goes back, and it ends at exactly the source size.
  EXPECT_EQ(done.back(), static_cast<std::int64_t>(bytes.size()));
  // Only the finished file remains: no temporary name sits beside it.
  EXPECT_EQ(left(), std::set<std::string>{"scansione.pdf"});
}

TEST_F(AttachmentCopyTest, AStoppedCopyLeavesNothingAndAnEarlierFileWhole) {
  // The 64 MiB sparse source keeps the copy running past its third report, which is the one that
  // asks it to stop.
  makeSparse(source, std::int64_t{64} << 20);
  const struct {
    const char* what;
    bool earlier;
  } cases[] = {{"no file of that name", false}, {"an earlier file of that name", true}};
  for (const auto& c : cases) {
    // Resets the target between cases. fs::remove on a missing path returns false and does not
    // throw.
    fs::remove(target);
    if (c.earlier) test::writeBytes(target, "precedente");
    int blocks = 0;
    // ++blocks < 3 is true for reports 1 and 2 and false for report 3, so the third report stops
    // the copy.
    EXPECT_EQ(copyAttachment(source, target, [&](std::int64_t, std::int64_t) { return ++blocks < 3; }),
              CopyEnd::Stopped)
        << c.what;
    // After the refusal the copy calls the callback no more.
    EXPECT_EQ(blocks, 3) << c.what;
    // A stopped copy removes its partial file. With an earlier file, only that file is left.
    EXPECT_EQ(left(), c.earlier ? std::set<std::string>{"scansione.pdf"} : std::set<std::string>{}) << c.what;
    if (c.earlier) {
      EXPECT_EQ(test::readBytes(target), "precedente");
    }
  }
}

// The kind of thing at the target name decides the answer: nothing gives Free, another file gives
// Taken, the source's own path gives SameFile, and a directory gives Other.
TEST_F(AttachmentCopyTest, WhatStandsUnderTheNameDecidesTheQuestion) {
  test::writeBytes(source, "scan");
  EXPECT_EQ(attachmentTarget(source, target), AttachmentTarget::Free);
  test::writeBytes(target, "altro");
  EXPECT_EQ(attachmentTarget(source, target), AttachmentTarget::Taken);
  EXPECT_EQ(attachmentTarget(target, target), AttachmentTarget::SameFile);
  fs::remove(target);
  fs::create_directory(target);
  EXPECT_EQ(attachmentTarget(source, target), AttachmentTarget::Other);
  std::string cause;
  // A null progress callback is accepted. The failure cause names the target so the message can
  // point at it.
  EXPECT_EQ(copyAttachment(source, target, nullptr, &cause), CopyEnd::Failed);
  EXPECT_NE(cause.find(target), std::string::npos) << cause;
}

TEST_F(AttachmentCopyTest, AFullDiskFailsTheCopySaysSoAndLeavesNothing) {
  // A 4 MiB source meets a 1 MiB size limit, so the write fails partway.
  makeSparse(source, std::int64_t{4} << 20);
  // The child's files may not grow past 1 MiB, as on a disk that fills up midway.
  const int code = test::withFileSizeLimit(1 << 20, [&] {
    std::string cause;
    // The distinct codes 1, 2 and 3 tell the parent which check failed in the child.
    if (copyAttachment(source, target, nullptr, &cause) != CopyEnd::Failed) return 1;
    if (!io::isDiskFull(cause)) return 2;
    return cause.find(target) != std::string::npos ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  // The failed copy leaves neither the target nor a temporary file.
  EXPECT_EQ(left(), std::set<std::string>{});
  // Any other failure is not a full disk.
  std::string cause;
  // A missing source fails too, but its cause is one isDiskFull does not recognise.
  EXPECT_EQ(copyAttachment(dir.file("mancante.pdf"), target, nullptr, &cause), CopyEnd::Failed);
  EXPECT_FALSE(io::isDiskFull(cause)) << cause;
}

// A workstation whose session ends while it copies a large attachment: the copy stops
// at the signal and removes its temporary file before the program ends.
TEST_F(AttachmentCopyTest, TheEndOfTheSessionStopsACopyWithoutLeavingItsTemporaryFile) {
  // A 1 GiB sparse source, at 5 ms per report, is far from done when the signal arrives.
  makeSparse(source, std::int64_t{1} << 30);
  const std::string started = dir.file("iniziata");
  test::Workstation workstation([&] {
    // If the end-signal handlers cannot be installed, the child exits with 1.
    if (io::catchEndSignals() < 0) return 1;
    bool told = false;
    const CopyEnd end = copyAttachment(source, target, [&](std::int64_t, std::int64_t) {
      // The marker file is written on the first report only. It tells the parent the copy has
      // begun.
      if (!told) test::writeBytes(started, "s");
      told = true;
      // A slow disk: the copy is surely still going when the signal comes.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return true;
    });
    // Exits with 0 only if the copy ended as Stopped and the signal was recorded; otherwise 2.
    return end == CopyEnd::Stopped && io::endRequested() ? 0 : 2;
  });
  // Polls up to 500 × 10 ms, that is 5 s, for the marker.
  for (int i = 0; i < 500 && !fs::exists(started); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(started));
  // SIGTERM is sent only after the marker exists, so it lands mid-copy.
  ASSERT_EQ(::kill(workstation.pid(), SIGTERM), 0);
  EXPECT_EQ(workstation.wait(), 0);
  // The folder is empty: the copy removed its temporary file before the child ended.
  EXPECT_EQ(left(), std::set<std::string>{});
}

}  // namespace
}  // namespace carvetra
