/*
 * Replaces a file whole by writing a temporary sibling, setting its permissions, syncing it,
 * renaming it over the target and then syncing the folder, and reads a whole file back into a
 * string. Every failure goes through failWith, which builds its message from errno.
 */
#include "archive/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "archive/archive_file.h"

namespace carvetra {

namespace {

// Must run before any other call changes errno; it always returns false so callers can assign or
// return it directly.
bool failWith(std::string* error, const std::string& what, const std::string& path) {
  if (error) *error = what + " " + path + ": " + std::strerror(errno);
  return false;
}

// "/a/b.ini" gives "/a", "/b.ini" gives "/" and a bare "b.ini" gives ".".
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

mode_t newFileMode() {
  // umask can only be read by setting it, so it is put straight back; with a mask of 022 the
  // result is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  if (!canWrite(path)) {
    // errno is set here so the message reads as a permission error.
    errno = EACCES;
    return failWith(error, "write", path);
  }
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;

  std::string tmpl = path + ".tmp-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  // mkstemp rewrites the six Xs in place, hence the writable NUL-terminated copy; being in the
  // same folder keeps the later rename on one file system.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return failWith(error, "create temporary for", path);
  const std::string tmp(name.data());

  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    // Interrupted writes are retried, and a zero-byte write counts as failure so the loop cannot
    // spin.
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) ok = failWith(error, "write", tmp);
    else done += static_cast<std::size_t>(put);
  }
  // mkstemp makes the file private; give it the old file's mode, or the usual one.
  if (ok && ::fchmod(fd, existed ? (old.st_mode & 07777) : newFileMode()) != 0)
    ok = failWith(error, "chmod", tmp);
  if (ok && ::fsync(fd) != 0) ok = failWith(error, "flush", tmp);
  // The descriptor is closed on every path; a close error counts only when nothing failed earlier.
  if (::close(fd) != 0 && ok) ok = failWith(error, "close", tmp);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = failWith(error, "rename", tmp);
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The new name must reach the disk too, or a crash could bring the old file back.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // If the folder cannot be opened or synced, the write still succeeds, because the rename has
  // already taken effect.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// bytes is cleared first, then filled in 64 KiB reads with EINTR retried; after a read error it
// may hold a partial file.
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
