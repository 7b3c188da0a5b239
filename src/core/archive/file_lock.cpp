#include "core/archive/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/io/posix_file.h"

namespace carvetra {

namespace {

bool setLock(int fd, short type, std::int64_t start, std::int64_t length, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(start);
  fl.l_len = static_cast<off_t>(length);
  while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0)
    if (errno != EINTR) return false;
  return true;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool lockBytes(int fd, LockKind kind, std::int64_t start, std::int64_t length) {
  return setLock(fd, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start, length, true);
}

bool tryLockBytes(int fd, LockKind kind, std::int64_t start, std::int64_t length) {
  if (setLock(fd, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start, length, false)) return true;
  if (errno == EACCES) errno = EAGAIN;
  return false;
}

bool unlockBytes(int fd, std::int64_t start, std::int64_t length) {
  return setLock(fd, F_UNLCK, start, length, false);
}

int lockReplacedFile(const std::string& path, std::string* error) {
  for (;;) {
    // Never waits on a pipe planted under the name, and creates a missing file only by
    // its own name, never through a dangling link.
    const int fd = io::openRegular(path, O_RDWR, true, error);
    if (fd < 0) return -1;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) != 0 || !lockBytes(fd, LockKind::Exclusive, 0, 0)) {
      io::fail(error, "lock", path);
      ::close(fd);
      return -1;
    }
    // The holder before us may have put a new file in its place: that is the one to lock.
    if (::stat(path.c_str(), &named) == 0 && sameFile(opened, named)) return fd;
    ::close(fd);
  }
}

}  // namespace carvetra
