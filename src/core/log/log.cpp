#include "core/log/log.h"

#include <cstdio>
#include <ctime>

#include "core/io/file.h"
#include "core/log/log_text.h"

namespace carvetra {

namespace {

std::string& logFolder() {
  static std::string folder;
  return folder;
}

std::string timestamp() {
  const std::tm local = io::localTime(std::time(nullptr));
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// The byte the lock of the log covers, past any log: it keeps nobody from reading it.
constexpr std::int64_t kLogLockByte = std::int64_t{1} << 62;

// The log is an ordinary file that anyone with access to the folder could replace: a
// link is not followed and anything but a regular file is left alone, so a planted FIFO
// never blocks the program. Several programs (workstations) log at once: the one that
// finds the log full renames it under the log's exclusive lock, and the others, once
// they have the lock, see that the name leads to a new file and write there, so that
// nobody renames the fresh log over the full one. A rename that cannot be done (a folder
// named Carvetra.log.1) starts the log again from empty, saying so, rather than letting
// it grow without end.
void appendToLog(const std::string& path, std::string_view line) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const io::Entry entry = io::examine(path);
    if (entry.kind != io::Kind::Missing && entry.kind != io::Kind::File) return;
    io::File log = io::openLog(path);
    if (!log) return;
    // Without the lock (held too long elsewhere) the line still goes in, unrotated.
    const bool locked = log.lock(io::LockKind::Exclusive, kLogLockByte, 1);
    if (locked) {
      const io::Entry named = io::examine(path);
      if (named.kind != io::Kind::File || !(named.identity == log.identity())) continue;  // rotated meanwhile
    }
    std::string text(line);
    if (locked && log.size() >= kLogLimit) {
      std::string cause;
      if (io::renamePath(path, logFolder() + std::string(kOldLogFile), &cause)) continue;
      if (!log.truncate(0)) return;
      text = timestamp() + " " + std::string(kLogFile) + ": " +
             escapeLogText("the log could not be rotated (" + cause + "): it starts again here") + "\n" + text;
    }
    // One write per line: appends of several workstations do not interleave within it.
    log.writeAll(text.data(), text.size());
    return;
  }
}

}  // namespace

void setLogFolder(const std::string& folder) {
  logFolder() = folder;
  if (!folder.empty() && folder.back() != '/') logFolder() += '/';
}

void logFailure(std::string_view what, std::string_view cause) {
  const std::string line = timestamp() + " " + escapeLogText(what) + ": " + escapeLogText(cause) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  if (!logFolder().empty()) appendToLog(logFolder() + std::string(kLogFile), line);
}

}  // namespace carvetra
