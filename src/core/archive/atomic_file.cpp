#include "core/archive/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/io/posix_file.h"

namespace carvetra {

namespace {

bool copyAll(int from, int to) {
  std::vector<char> buf(1 << 20);
  for (;;) {
    const std::int64_t got = io::readUpTo(from, buf.data(), buf.size());
    if (got < 0) return false;
    if (got == 0) return true;
    if (!io::writeAll(to, buf.data(), static_cast<std::size_t>(got))) return false;
  }
}

// What may stand under a name the program is about to replace: nothing, a regular file,
// or a link (which the rename replaces). A pipe, socket, device or folder is refused.
bool replaceable(const std::string& path, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return true;
  errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  return io::fail(error, "replace (not a regular file)", path);
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::function<bool(int fd)>& fill, std::string* error) {
  if (!replaceable(path, error)) return false;
  // A link is replaced whatever its target allows; a regular file keeps its mode, and a
  // read-only one is not replaced.
  struct stat old {};
  const bool regular = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (!canWrite(regular ? path : io::folderOf(path)) || !canWrite(io::folderOf(path))) {
    errno = EACCES;
    return io::fail(error, "write", path);
  }
  return io::replaceFile(path, regular ? (old.st_mode & 07777) : io::newFileMode(), fill, error);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  return writeFileAtomically(path, [bytes](int fd) { return io::writeAll(fd, bytes.data(), bytes.size()); }, error);
}

bool copyFileAtomically(const std::string& source, const std::string& target, std::string* error) {
  if (!replaceable(target, error)) return false;
  // The copy is a new file in the folder that takes target's name: the folder must
  // take it, whatever the bits of an earlier target.
  if (!canWrite(io::folderOf(target))) {
    errno = EACCES;
    return io::fail(error, "copy to", target);
  }
  const int from = io::openRegular(source, O_RDONLY, false, error);
  if (from < 0) return false;
  // The usual mode of a new file rather than the source's: a scan copied from a
  // read-only disc must stay replaceable in the attachment folder.
  const bool ok = io::replaceFile(target, io::newFileMode(), [from](int to) { return copyAll(from, to); }, error);
  ::close(from);
  return ok;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string* error) {
  bytes.clear();
  const int fd = io::openRegular(path, O_RDONLY, false, error);
  if (fd < 0) return false;
  char buf[65536];
  for (;;) {
    const std::int64_t got = io::readUpTo(fd, buf, sizeof buf);
    if (got < 0) {
      io::fail(error, "read", path);
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    bytes.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

}  // namespace carvetra
