// The file layer on POSIX systems (Linux): the system calls themselves.
#include <dirent.h>
#include <fcntl.h>
#include <linux/ioprio.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "core/io/file.h"
#include "core/io/file_map.h"

namespace carvetra::io {

namespace {

// The loops of the read and write calls: call(done, left) moves up to left bytes from
// the done-th on and gives what the system call gives. A signal is retried.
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

bool closeKeepingErrno(int fd) {
  const int cause = errno;
  ::close(fd);
  errno = cause;
  return false;
}

FileIdentity identityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

Entry entryOf(const struct stat& st) {
  Entry e;
  e.kind = S_ISREG(st.st_mode)   ? Kind::File
           : S_ISDIR(st.st_mode) ? Kind::Folder
           : S_ISLNK(st.st_mode) ? Kind::Link
                                 : Kind::Other;
  e.size = st.st_size;
  e.modified = st.st_mtime;
  e.links = st.st_nlink;
  e.identity = identityOf(st);
  return e;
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

}  // namespace

File::~File() {
  if (handle_ >= 0) ::close(handle_);
}

File::File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) ::close(handle_);
    handle_ = other.handle_;
    other.handle_ = -1;
  }
  return *this;
}

File::operator bool() const { return handle_ >= 0; }

std::int64_t File::size() const {
  struct stat st {};
  if (::fstat(handle_, &st) != 0) return -1;
  return st.st_size;
}

std::int64_t File::readUpToAt(void* data, std::size_t size, std::int64_t at) const {
  char* bytes = static_cast<char*>(data);
  return readAsMuch(size, [&](std::size_t done, std::size_t left) {
    return ::pread(handle_, bytes + done, left, static_cast<off_t>(at) + static_cast<off_t>(done));
  });
}

bool File::writeAllAt(const void* data, std::size_t size, std::int64_t at) {
  const char* bytes = static_cast<const char*>(data);
  if (at < 0)
    return writeEvery(size, [&](std::size_t done, std::size_t left) { return ::write(handle_, bytes + done, left); });
  return writeEvery(size, [&](std::size_t done, std::size_t left) {
    return ::pwrite(handle_, bytes + done, left, static_cast<off_t>(at) + static_cast<off_t>(done));
  });
}

bool File::flush() {
  int done;
  do done = ::fdatasync(handle_);
  while (done != 0 && errno == EINTR);
  return done == 0;
}

bool File::truncate(std::int64_t size) { return ::ftruncate(handle_, static_cast<off_t>(size)) == 0; }

FileIdentity File::identity() const {
  struct stat st {};
  if (::fstat(handle_, &st) != 0) return {};
  return identityOf(st);
}

std::int64_t File::copyRangeTo(File& to, std::int64_t at, std::int64_t n) const {
  for (;;) {
    loff_t in = at, out = at;
    const ssize_t put = ::copy_file_range(handle_, &in, to.handle_, &out, static_cast<std::size_t>(n), 0);
    if (put >= 0) return put;
    if (errno == EINTR) continue;
    if (errno == EOPNOTSUPP || errno == EBADF) errno = EINVAL;
    return -1;
  }
}

bool File::tryLock(LockKind kind, std::int64_t start, std::int64_t length) {
  if (setLock(handle_, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start, length, false)) return true;
  if (errno == EACCES) errno = EAGAIN;
  return false;
}

bool File::unlock(std::int64_t start, std::int64_t length) { return setLock(handle_, F_UNLCK, start, length, false); }

bool File::close() {
  const int fd = handle_;
  handle_ = -1;
  return fd < 0 || ::close(fd) == 0;
}

Entry examine(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return entryOf(st);
}

Entry examineFollowing(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return entryOf(st);
}

namespace {

// A link whose target does not exist.
bool danglingLink(const std::string& path) {
  return examine(path).kind == Kind::Link && examineFollowing(path).kind == Kind::Missing;
}

}  // namespace

File openRegular(const std::string& path, Access access, bool create, std::string* error, bool* created) {
  if (created) *created = false;
  const int flags = access == Access::Read ? O_RDONLY : O_RDWR;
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
        if (danglingLink(path) && !replaceFile(
                                      path, false, [](File&) { return true; }, error))
          return {};
        continue;
      }
      madeNow = fd >= 0;
    }
    if (fd < 0) return fail(error, "open", path), File{};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return closeKeepingErrno(fd), fail(error, "examine", path), File{};
    if (!S_ISREG(st.st_mode)) {
      ::close(fd);
      errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      return fail(error, "open (not a regular file)", path), File{};
    }
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0)
      return closeKeepingErrno(fd), fail(error, "open", path), File{};
    if (madeNow && !syncFolder(folderOf(path), error)) return closeKeepingErrno(fd), File{};
    if (created) *created = madeNow;
    return File(fd);
  }
  errno = EAGAIN;
  return fail(error, "open", path), File{};
}

File createNewFile(const std::string& path, std::string* error) {
  // The system takes the umask away from the mode; asking for the umask here would
  // change it for a moment under another thread.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) fail(error, "create", path);
  return File(fd);
}

File openLog(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return {};
  File file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return file;
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool syncFolder(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(error, "open folder", folder);
  int done;
  do done = ::fsync(fd);
  while (done != 0 && errno == EINTR);
  // Some file systems cannot flush a folder at all: their entries are as safe as they get.
  if (done != 0 && errno != EINVAL && errno != ENOTSUP)
    return closeKeepingErrno(fd), fail(error, "flush folder", folder);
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

bool makeNewFolder(const std::string& folder, std::string* error) {
  return ::mkdir(folder.c_str(), 0777) == 0 || fail(error, "create folder", folder);
}

bool renamePath(const std::string& from, const std::string& to, std::string* error) {
  return ::rename(from.c_str(), to.c_str()) == 0 || fail(error, "rename to " + to + ":", from);
}

bool removeFile(const std::string& path, std::string* error) {
  return ::unlink(path.c_str()) == 0 || fail(error, "remove", path);
}

bool removeTree(const std::string& path, std::string* error) {
  const Entry entry = examine(path);
  if (entry.kind == Kind::Missing) return true;
  if (entry.kind != Kind::Folder) return removeFile(path, error);
  for (const std::string& name : namesIn(path))
    if (!removeTree(path + "/" + name, error)) return false;
  return ::rmdir(path.c_str()) == 0 || fail(error, "remove", path);
}

bool hardLink(const std::string& from, const std::string& to, std::string* error) {
  return ::link(from.c_str(), to.c_str()) == 0 || fail(error, "link " + from + " to", to);
}

namespace {

bool modeWritable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

bool canWrite(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return modeWritable(path);
  return modeWritable(folderOf(path));
}

bool replaceFile(const std::string& path, bool keepPermissions, const std::function<bool(File&)>& fill,
                 std::string* error) {
  struct stat old {};
  const mode_t mode = keepPermissions && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)
                          ? (old.st_mode & 07777)
                          : newFileMode();
  const std::string folder = folderOf(path);
  std::string tmpl = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  File file(::mkostemp(name.data(), O_CLOEXEC));
  if (!file) return fail(error, "create a temporary file for", path);
  const std::string tmp(name.data());

  bool ok = fill(file) || fail(error, "write", path);
  // mkstemp makes the file private.
  if (ok && ::fchmod(file.native(), mode) != 0) ok = fail(error, "set the permissions of", path);
  if (ok && ::fsync(file.native()) != 0) ok = fail(error, "flush", path);
  if (!file.close() && ok) ok = fail(error, "close", path);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = fail(error, "replace", path);
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The new name must reach the disk too, or a crash could bring the old file back.
  return syncFolder(folder, error);
}

std::string executablePath(std::string* error) {
  // The link's target as bytes: a folder name need not be UTF-8.
  std::string path(4096, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return fail(error, "read", "/proc/self/exe"), std::string();
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::tm localTime(std::time_t moment) {
  std::tm local{};
  ::localtime_r(&moment, &local);
  return local;
}

void lowerThreadPriority() {
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  ::setpriority(PRIO_PROCESS, thread, 10);
  // The lowest level of the usual class rather than the idle class, which a busy disk
  // could starve for good.
  ::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, static_cast<int>(thread), IOPRIO_PRIO_VALUE(IOPRIO_CLASS_BE, 7));
}

namespace {

// Disks of this machine. On them a failed read is as unlikely as a failed memory
// access; a network share may drop while a card is being read, which a map would turn
// into the end of the program instead of an error message.
bool onLocalDisk(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC: return true;
    default: return false;
  }
}

}  // namespace

// While the reader holds a read lease, another process that opens the file to write or
// cut it waits until the lease is given back; and no lease is granted while some process
// has it open to write. The break of the lease is announced with a signal whose default
// is to be ignored, instead of SIGIO, whose default ends the program.
InPlaceReading::InPlaceReading(const File& file) : file_(file) {
  const int fd = file.native();
  held_ = onLocalDisk(fd) && ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
}

// Given back at once: a copy of the descriptor in a child process would keep it.
InPlaceReading::~InPlaceReading() {
  if (held_) ::fcntl(file_.native(), F_SETLEASE, F_UNLCK);
}

// While the lease is being broken it reads as the kind it is being broken to.
bool InPlaceReading::wanted() const { return ::fcntl(file_.native(), F_GETLEASE) != F_RDLCK; }

const std::uint8_t* FileMap::map(const File& file, std::int64_t at, std::size_t length) {
  unmap();
  const off_t page = ::sysconf(_SC_PAGESIZE);
  const off_t start = static_cast<off_t>(at) - static_cast<off_t>(at) % page;
  const std::size_t whole = static_cast<std::size_t>(at - start) + length;
  void* base = ::mmap(nullptr, whole, PROT_READ, MAP_SHARED, file.native(), start);
  if (base == MAP_FAILED) return nullptr;
  base_ = base;
  length_ = whole;
  if (::madvise(base, whole, MADV_POPULATE_READ) != 0) {
    unmap();
    return nullptr;
  }
  return static_cast<const std::uint8_t*>(base) + (at - start);
}

void FileMap::unmap() {
  if (base_) ::munmap(base_, length_);
  base_ = nullptr;
  length_ = 0;
}

}  // namespace carvetra::io
