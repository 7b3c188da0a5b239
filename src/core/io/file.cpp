// What the two systems share: the messages, the names and the loops over the system's
// own calls (file_posix.cpp, file_win32.cpp).
#include "core/io/file.h"

#include <cerrno>
#include <cstring>

namespace carvetra::io {

bool fail(std::string* error, std::string_view what, const std::string& path) {
  if (error) *error = std::string(what) + " " + path + ": " + std::strerror(errno);
  return false;
}

bool diskFull() {
#ifdef EDQUOT
  if (errno == EDQUOT) return true;
#endif
  return errno == ENOSPC || errno == EFBIG;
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
