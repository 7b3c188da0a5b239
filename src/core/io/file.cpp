// What the two systems share: the messages, the names and the loops over the system's
// own calls (file_posix.cpp, file_win32.cpp).
#include "core/io/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace carvetra::io {

namespace {

// What fail says of a lock waited for in vain: not the system's text for ETIMEDOUT,
// which some systems do not have, and which a network share may give for other reasons.
constexpr std::string_view kLockBusy = "held by another workstation for longer than the wait allowed";

std::function<void(bool)>& lockWaitNotice() {
  static std::function<void(bool)> notice;
  return notice;
}

}  // namespace

bool fail(std::string* error, std::string_view what, const std::string& path) {
  if (error)
    *error =
        std::string(what) + " " + path + ": " + (errno == ETIMEDOUT ? std::string(kLockBusy) : std::strerror(errno));
  return false;
}

bool diskFull() {
#ifdef EDQUOT
  if (errno == EDQUOT) return true;
#endif
  return errno == ENOSPC || errno == EFBIG;
}

bool isDiskFull(std::string_view cause) {
  for (const int code : {ENOSPC, EFBIG
#ifdef EDQUOT
                         ,
                         EDQUOT
#endif
       }) {
    const std::string text = std::string(": ") + std::strerror(code);
    if (cause.find(text) != std::string_view::npos) return true;
  }
  return false;
}

void setLockWaitNotice(std::function<void(bool waiting)> notice) { lockWaitNotice() = std::move(notice); }

bool isLockBusy(std::string_view cause) { return cause.find(kLockBusy) != std::string_view::npos; }

// The system's own wait has no limit: the lock is asked for again and again instead, a
// little less often as the wait goes on, until kLockPatience has passed.
bool File::lock(LockKind kind, std::int64_t start, std::int64_t length) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  std::chrono::milliseconds pause{1};
  bool told = false;
  const auto end = [&told](bool got, int code) {
    if (told && lockWaitNotice()) lockWaitNotice()(false);
    errno = code;
    return got;
  };
  for (;;) {
    if (tryLock(kind, start, length)) return end(true, 0);
    if (errno != EAGAIN) return end(false, errno);
    const Clock::duration waited = Clock::now() - begin;
    if (waited >= kLockPatience) return end(false, ETIMEDOUT);
    if (!told && waited >= kLockNotice) {
      told = true;
      if (lockWaitNotice()) lockWaitNotice()(true);
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

std::string folderOf(const std::string& path) {
#ifdef _WIN32
  const auto slash = path.find_last_of("/\\");
#else
  const auto slash = path.find_last_of('/');
#endif
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

bool File::writeAll(const void* data, std::size_t size) {
#ifdef _WIN32
  return writeAllAt(data, size, end_);
#else
  return writeAllAt(data, size, -1);
#endif
}

int removeStaleTemporaries(const std::string& folder, std::time_t olderThan) {
  int removed = 0;
  for (const std::string& name : namesIn(folder)) {
    // Exactly the names replaceFile makes: the prefix and six characters.
    if (name.size() != kTemporaryPrefix.size() + 6 || name.compare(0, kTemporaryPrefix.size(), kTemporaryPrefix) != 0)
      continue;
    const std::string path = folder + "/" + name;
    const Entry entry = examine(path);
    if (entry.kind != Kind::File || entry.modified >= olderThan) continue;
    if (removeFile(path)) ++removed;
  }
  return removed;
}

}  // namespace carvetra::io
