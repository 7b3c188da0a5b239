#include "core/log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "core/io/posix_file.h"

namespace carvetra {

namespace {

std::string& logFolder() {
  static std::string folder;
  return folder;
}

std::string oneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// The log is an ordinary file that anyone with access to the folder could replace: a
// link is not followed and anything but a regular file is left alone, so a planted FIFO
// never blocks the program.
void appendToLog(const std::string& path, std::string_view line) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return;
    if (st.st_size >= kLogLimit) {
      const std::string older = logFolder() + std::string(kOldLogFile);
      ::rename(path.c_str(), older.c_str());
    }
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // One write per line: appends of several workstations do not interleave within it.
    io::writeAll(fd, line.data(), line.size());
  }
  ::close(fd);
}

}  // namespace

void setLogFolder(const std::string& folder) {
  logFolder() = folder;
  if (!folder.empty() && folder.back() != '/') logFolder() += '/';
}

void logFailure(std::string_view what, std::string_view cause) {
  const std::string line = timestamp() + " " + oneLine(what) + ": " + oneLine(cause) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  if (!logFolder().empty()) appendToLog(logFolder() + std::string(kLogFile), line);
}

}  // namespace carvetra
