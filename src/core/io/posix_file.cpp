#include "core/io/posix_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace carvetra::io {

bool fail(std::string* error, std::string_view what, const std::string& path) {
  if (error) *error = std::string(what) + " " + path + ": " + std::strerror(errno);
  return false;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

namespace {

// The loops of the four calls below: call(done, left) moves up to left bytes from the
// done-th on and gives what the system call gives. A signal is retried.
template <class Call>
bool writeEvery(std::size_t size, Call call) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t put = call(done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    if (put == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

template <class Call>
std::int64_t readAsMuch(std::size_t size, Call call) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = call(done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

}  // namespace

bool writeAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  return writeEvery(size, [&](std::size_t done, std::size_t left) { return ::write(fd, bytes + done, left); });
}

bool writeAllAt(int fd, const void* data, std::size_t size, off_t offset) {
  const char* bytes = static_cast<const char*>(data);
  return writeEvery(size, [&](std::size_t done, std::size_t left) {
    return ::pwrite(fd, bytes + done, left, offset + static_cast<off_t>(done));
  });
}

std::int64_t readUpTo(int fd, void* data, std::size_t size) {
  char* bytes = static_cast<char*>(data);
  return readAsMuch(size, [&](std::size_t done, std::size_t left) { return ::read(fd, bytes + done, left); });
}

std::int64_t readUpToAt(int fd, void* data, std::size_t size, off_t offset) {
  char* bytes = static_cast<char*>(data);
  return readAsMuch(size, [&](std::size_t done, std::size_t left) {
    return ::pread(fd, bytes + done, left, offset + static_cast<off_t>(done));
  });
}

namespace {

bool closeKeepingErrno(int fd) {
  const int cause = errno;
  ::close(fd);
  errno = cause;
  return false;
}

// A link whose target does not exist.
bool danglingLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0;
}

}  // namespace

int openRegular(const std::string& path, int flags, bool create, std::string* error, bool* created) {
  if (created) *created = false;
  // A few rounds at most: another workstation may create or remove the file meanwhile.
  for (int round = 0; round < 8; ++round) {
    bool madeNow = false;
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    // A process scanning the file in place holds a lease, which this open has asked it
    // to give back; without blocking the open says so instead of waiting for it. The
    // scan gives it back within moments (or the system takes it back).
    while (fd < 0 && errno == EWOULDBLOCK) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0 && errno == ENOENT && create) {
      // O_EXCL never follows a link: a dangling one gives EEXIST instead of a file
      // made wherever it points.
      fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) {
        if (danglingLink(path) && !replaceFile(path, newFileMode(), [](int) { return true; }, error)) return -1;
        continue;
      }
      madeNow = fd >= 0;
    }
    if (fd < 0) return fail(error, "open", path), -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return closeKeepingErrno(fd), fail(error, "examine", path), -1;
    if (!S_ISREG(st.st_mode)) {
      ::close(fd);
      errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      return fail(error, "open (not a regular file)", path), -1;
    }
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0)
      return closeKeepingErrno(fd), fail(error, "open", path), -1;
    if (madeNow && !syncFolder(folderOf(path), error)) return closeKeepingErrno(fd), -1;
    if (created) *created = madeNow;
    return fd;
  }
  errno = EAGAIN;
  return fail(error, "open", path), -1;
}

bool syncFolder(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(error, "open folder", folder);
  int done;
  do done = ::fsync(fd);
  while (done != 0 && errno == EINTR);
  // Some file systems cannot flush a folder at all: their entries are as safe as they get.
  if (done != 0 && errno != EINVAL && errno != ENOTSUP) return closeKeepingErrno(fd), fail(error, "flush folder", folder);
  ::close(fd);
  return true;
}

bool makeFolder(const std::string& folder, std::string* error) {
  if (::mkdir(folder.c_str(), 0777) == 0) return syncFolder(folderOf(folder), error);
  struct stat st {};
  if (errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  if (errno == EEXIST) errno = ENOTDIR;
  return fail(error, "create folder", folder);
}

// The umask can only be asked for by setting it, which for a moment would give a file
// made by another thread (the daily copy) the wrong mode; Linux tells it without that.
mode_t newFileMode() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[128];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return 0666 & ~static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool replaceFile(const std::string& path, mode_t mode, const std::function<bool(int fd)>& fill, std::string* error) {
  const std::string folder = folderOf(path);
  std::string tmpl = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return fail(error, "create a temporary file for", path);
  const std::string tmp(name.data());

  bool ok = fill(fd) || fail(error, "write", path);
  // mkstemp makes the file private.
  if (ok && ::fchmod(fd, mode) != 0) ok = fail(error, "set the permissions of", path);
  if (ok && ::fsync(fd) != 0) ok = fail(error, "flush", path);
  if (::close(fd) != 0 && ok) ok = fail(error, "close", path);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = fail(error, "replace", path);
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The new name must reach the disk too, or a crash could bring the old file back.
  return syncFolder(folder, error);
}

int removeStaleTemporaries(const std::string& folder, std::time_t olderThan) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // Exactly the names replaceFile makes: the prefix and six characters of mkstemp.
    if (name.size() != kTemporaryPrefix.size() + 6 || name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
      continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_mtime >= olderThan) continue;
    if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace carvetra::io
