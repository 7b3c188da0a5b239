// The one scan of an archive: in place through a memory map where that is safe, block
// by block elsewhere.
#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/io/file.h"
#include "core/io/file_map.h"

namespace carvetra {

namespace {

using Visit = std::function<bool(const std::uint8_t*, std::int64_t)>;

class ArchiveScan {
 public:
  ArchiveScan(const std::string& path, int recordSize) : path_(path), recordSize_(recordSize) {}
  ArchiveScan(const ArchiveScan&) = delete;
  ArchiveScan& operator=(const ArchiveScan&) = delete;

  // Refuses and creates as ArchiveFile::open does. The file is read through a
  // descriptor that cannot write: opening one that can would break the leases of other
  // scans of the same archive and make this one wait for them.
  bool open() {
    if (!io::canWrite(path_)) {
      errno = EACCES;
      return io::fail(&error_, "open", path_);
    }
    file_ = io::openRegular(path_, io::Access::Read, false, &error_);
    if (!file_ && errno == ENOENT) {
      if (!io::openRegular(path_, io::Access::ReadWrite, true, &error_)) return false;
      file_ = io::openRegular(path_, io::Access::Read, false, &error_);
    }
    if (!file_) return false;
    const std::int64_t size = file_.size();
    if (size < 0) return io::fail(&error_, "count", path_);
    total_ = size / recordSize_;
    return true;
  }

  enum class Visited { Done, Stopped, Failed };

  Visited visitAll(const Visit& visit) {
    std::int64_t index = 0;
    {
      const io::InPlaceReading inPlace(file_);
      if (inPlace) {
        const Visited mapped = visitMapped(visit, index, inPlace);
        map_.unmap();
        if (mapped != Visited::Done || index == total_) return mapped;
      }
    }
    return visitRead(visit, index);
  }

  bool close() {
    map_.unmap();
    return file_.close() || io::fail(&error_, "close", path_);
  }
  const std::string& error() const { return error_; }

 private:
  static constexpr std::int64_t kMapBytes = 8 << 20;

  // Visits the cards from index in place, one map at a time, until all are visited or
  // another process waits for the lease; index is then the first card not visited.
  Visited visitMapped(const Visit& visit, std::int64_t& index, const io::InPlaceReading& inPlace) {
    const std::int64_t perMap = std::max<std::int64_t>(1, kMapBytes / recordSize_);
    while (index < total_ && !inPlace.wanted()) {
      const std::int64_t n = std::min(perMap, total_ - index);
      const std::uint8_t* first = map_.map(file_, index * recordSize_, static_cast<std::size_t>(n * recordSize_));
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
      const std::int64_t got =
          file_.readUpToAt(block.data(), static_cast<std::size_t>(want * recordSize_), index * recordSize_);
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

  std::string path_;
  int recordSize_;
  io::File file_;
  io::FileMap map_;
  std::int64_t total_ = 0;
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
