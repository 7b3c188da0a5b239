#include "core/archive/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/archive/atomic_file.h"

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

bool failWith(std::string* error, const char* what, const std::string& path) {
  if (error) *error = std::string(what) + " " + path + ": " + std::strerror(errno);
  return false;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Without blocking: a pipe planted under the name would otherwise hold the open. A
// missing file is created only by its own name, never through a dangling link.
int openOrCreate(const std::string& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    const int created = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    if (created >= 0 || errno != EEXIST) return created;
    // Made meanwhile by another workstation, or a link to nowhere, which the write
    // that follows would replace anyway: replaced now, so there is a file to lock.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(path.c_str(), &link) != 0 &&
        !writeFileAtomically(path, {}))
      return -1;
  }
}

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
    const int fd = openOrCreate(path);
    if (fd < 0) return failWith(error, "open", path), -1;
    struct stat opened {}, named {};
    const char* failed = nullptr;
    if (::fstat(fd, &opened) != 0) {
      failed = "examine";
    } else if (!S_ISREG(opened.st_mode)) {
      errno = EINVAL;
      failed = "lock (not a regular file)";
    } else if (!lockBytes(fd, LockKind::Exclusive, 0, 0)) {
      failed = "lock";
    }
    if (failed) {
      failWith(error, failed, path);
      ::close(fd);
      return -1;
    }
    // The holder before us may have put a new file in its place: that is the one to lock.
    if (::stat(path.c_str(), &named) == 0 && sameFile(opened, named)) return fd;
    ::close(fd);
  }
}

}  // namespace carvetra
