#include "core/archive/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "core/archive/archive_file.h"

namespace carvetra {

namespace {

bool failWith(std::string* error, const std::string& what, const std::string& path) {
  if (error) *error = what + " " + path + ": " + std::strerror(errno);
  return false;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The two steps every replacement shares: fill writes the new content into a temporary
// file beside path, which then gets mode, reaches the disk and takes path's name.
bool replaceFile(const std::string& path, mode_t mode, const std::function<bool(int fd)>& fill, std::string* error) {
  std::string tmpl = path + ".tmp-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return failWith(error, "create temporary for", path);
  const std::string tmp(name.data());

  bool ok = fill(fd) || failWith(error, "write", tmp);
  // mkstemp makes the file private.
  if (ok && ::fchmod(fd, mode) != 0) ok = failWith(error, "chmod", tmp);
  if (ok && ::fsync(fd) != 0) ok = failWith(error, "flush", tmp);
  if (::close(fd) != 0 && ok) ok = failWith(error, "close", tmp);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = failWith(error, "rename", tmp);
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The new name must reach the disk too, or a crash could bring the old file back.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool copyAll(int from, int to) {
  std::vector<char> buf(1 << 20);
  for (;;) {
    const ssize_t got = ::read(from, buf.data(), buf.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!writeAll(to, std::string_view(buf.data(), static_cast<std::size_t>(got)))) return false;
  }
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  if (!canWrite(path)) {
    errno = EACCES;
    return failWith(error, "write", path);
  }
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
  return replaceFile(path, mode, [bytes](int fd) { return writeAll(fd, bytes); }, error);
}

bool copyFileAtomically(const std::string& source, const std::string& target, std::string* error) {
  // The copy is a new file in the folder that takes target's name: the folder must
  // take it, whatever the bits of an earlier target.
  if (!canWrite(folderOf(target))) {
    errno = EACCES;
    return failWith(error, "copy to", target);
  }
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return failWith(error, "read", source);
  // The usual mode of a new file rather than the source's: a scan copied from a
  // read-only disc must stay replaceable in the attachment folder.
  const bool ok = replaceFile(target, newFileMode(), [from](int to) { return copyAll(from, to); }, error);
  ::close(from);
  return ok;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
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
