// The one scan of an archive: in place through a memory map where that is safe, block
// by block elsewhere.
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/io/posix_file.h"

namespace carvetra {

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
    case OVERLAYFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

// A card cut off under a map would end the program with a signal when it is read.
// While the scan holds a read lease, another process that opens the archive to write
// or cut it waits until the scan gives the lease back; and no lease is granted while
// some process has it open to write. The break of the lease is announced with a signal
// whose default is to be ignored, instead of SIGIO, whose default ends the program.
bool holdReadLease(int fd) {
  return ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
}

// True once another process waits for the lease: while it is being broken the lease
// reads as the kind it is being broken to.
bool leaseWanted(int fd) { return ::fcntl(fd, F_GETLEASE) != F_RDLCK; }

using Visit = std::function<bool(const std::uint8_t*, std::int64_t)>;

class ArchiveScan {
 public:
  ArchiveScan(const std::string& path, int recordSize) : path_(path), recordSize_(recordSize) {}
  ~ArchiveScan() {
    if (fd_ >= 0) close();
  }
  ArchiveScan(const ArchiveScan&) = delete;
  ArchiveScan& operator=(const ArchiveScan&) = delete;

  // Refuses and creates as ArchiveFile::open does. The file is read through a
  // descriptor that cannot write: opening one that can would break the leases of other
  // scans of the same archive and make this one wait for them.
  bool open() {
    if (!canWrite(path_)) {
      errno = EACCES;
      return io::fail(&error_, "open", path_);
    }
    fd_ = io::openRegular(path_, O_RDONLY, false, &error_);
    if (fd_ < 0 && errno == ENOENT) {
      const int created = io::openRegular(path_, O_RDWR, true, &error_);
      if (created < 0) return false;
      ::close(created);
      fd_ = io::openRegular(path_, O_RDONLY, false, &error_);
    }
    if (fd_ < 0) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return io::fail(&error_, "count", path_);
    total_ = st.st_size / recordSize_;
    return true;
  }

  enum class Visited { Done, Stopped, Failed };

  Visited visitAll(const Visit& visit) {
    std::int64_t index = 0;
    if (onLocalDisk(fd_) && holdReadLease(fd_)) {
      const Visited mapped = visitMapped(visit, index);
      unmap();
      // Given back at once: a copy of the descriptor in a child process would keep it.
      ::fcntl(fd_, F_SETLEASE, F_UNLCK);
      if (mapped != Visited::Done || index == total_) return mapped;
    }
    return visitRead(visit, index);
  }

  bool close() {
    unmap();
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || io::fail(&error_, "close", path_);
  }
  const std::string& error() const { return error_; }

 private:
  static constexpr std::int64_t kMapBytes = 8 << 20;

  // Visits the cards from index in place, one map at a time, until all are visited or
  // another process waits for the lease; index is then the first card not visited.
  Visited visitMapped(const Visit& visit, std::int64_t& index) {
    const std::int64_t perMap = std::max<std::int64_t>(1, kMapBytes / recordSize_);
    while (index < total_ && !leaseWanted(fd_)) {
      const std::int64_t n = std::min(perMap, total_ - index);
      const std::uint8_t* first = map(index, n);
      // A map that fails, even later on, leaves the rest to plain reading, which tells
      // whether the cards can be read at all.
      if (!first) return Visited::Done;
      for (std::int64_t k = 0; k < n; ++k)
        if (!visit(first + k * recordSize_, index + k)) return Visited::Stopped;
      index += n;
    }
    return Visited::Done;
  }

  // Visits the cards from index in about a megabyte at a time; a file cut short
  // meanwhile by another workstation ends the scan where it ends.
  Visited visitRead(const Visit& visit, std::int64_t index) {
    const std::int64_t perBlock = std::max<std::int64_t>(1, (1 << 20) / recordSize_);
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(std::min(perBlock, std::max<std::int64_t>(total_ - index, 1)) * recordSize_));
    while (index < total_) {
      const std::int64_t want = std::min(perBlock, total_ - index);
      const std::int64_t got = io::readUpToAt(fd_, block.data(), static_cast<std::size_t>(want * recordSize_),
                                              static_cast<off_t>(index) * recordSize_);
      if (got < 0) {
        io::fail(&error_, "read", path_);
        return Visited::Failed;
      }
      const std::int64_t whole = got / recordSize_;
      for (std::int64_t k = 0; k < whole; ++k)
        if (!visit(block.data() + k * recordSize_, index + k)) return Visited::Stopped;
      if (whole < want) break;
      index += whole;
    }
    return Visited::Done;
  }

  // Maps n cards from index and brings them in at once, so that a card that cannot be
  // read is found here and never by a signal while it is visited.
  const std::uint8_t* map(std::int64_t index, std::int64_t n) {
    unmap();
    const off_t at = static_cast<off_t>(index) * recordSize_;
    const off_t page = ::sysconf(_SC_PAGESIZE);
    const off_t start = at - at % page;
    const std::size_t length = static_cast<std::size_t>(at - start + n * recordSize_);
    void* base = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd_, start);
    if (base == MAP_FAILED) return nullptr;
    base_ = base;
    length_ = length;
    if (::madvise(base, length, MADV_POPULATE_READ) != 0) {
      unmap();
      return nullptr;
    }
    return static_cast<const std::uint8_t*>(base) + (at - start);
  }

  void unmap() {
    if (base_) ::munmap(base_, length_);
    base_ = nullptr;
    length_ = 0;
  }

  std::string path_;
  int recordSize_;
  int fd_ = -1;
  std::int64_t total_ = 0;
  void* base_ = nullptr;
  std::size_t length_ = 0;
  std::string error_;
};

}  // namespace

bool scanArchive(const std::string& path, int recordSize, const Visit& visit, std::string* error) {
  ArchiveScan scan(path, recordSize);
  bool ok = scan.open();
  if (ok) {
    const bool visited = scan.visitAll(visit) != ArchiveScan::Visited::Failed;
    ok = scan.close() && visited;
  }
  if (!ok && error) *error = scan.error();
  return ok;
}

}  // namespace carvetra
