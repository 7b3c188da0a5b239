#include "core/log/log.h"

#include <cstdio>
#include <ctime>

#include "core/io/file.h"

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
  const std::tm local = io::localTime(std::time(nullptr));
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// The log is an ordinary file that anyone with access to the folder could replace: a
// link is not followed and anything but a regular file is left alone, so a planted FIFO
// never blocks the program.
void appendToLog(const std::string& path, std::string_view line) {
  const io::Entry entry = io::examine(path);
  if (entry.kind != io::Kind::Missing && entry.kind != io::Kind::File) return;
  if (entry.kind == io::Kind::File && entry.size >= kLogLimit)
    io::renamePath(path, logFolder() + std::string(kOldLogFile));
  io::File log = io::openLog(path);
  // One write per line: appends of several workstations do not interleave within it.
  if (log) log.writeAll(line.data(), line.size());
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
