/*
 * Reads and writes an archive of fixed-size records through an ArchiveFile that keeps the path,
 * the record size, a record position and the last error, and wraps the open-work-close patterns
 * the rest of the program uses. Failures leave their cause in error_, which the free functions
 * copy to their caller. Appends hold the append lock while they count and write, and every write
 * holds the card's lock exclusively, so a shared reader never sees half a record.
 */
#include "core/archive/archive_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/archive/card_save.h"
#include "core/io/file.h"

namespace carvetra {

bool ArchiveFile::fail(const std::string& what) { return io::fail(&error_, what, path_); }

// The path, position and error are reset first, so that a reused object reports against the new
// path; the write-permission check refuses before anything is created.
bool ArchiveFile::open(const std::string& path, int recordSize) {
  if (file_) close();
  path_ = path;
  recordSize_ = recordSize;
  position_ = 0;
  error_.clear();
  if (!io::canWrite(path)) {
    errno = EACCES;
    return fail("open");
  }
  file_ = io::openRegular(path, io::Access::ReadWrite, true, &error_);
  return static_cast<bool>(file_);
}

// Counts whole records only: a 250-byte file with 100-byte records gives 2, and the trailing 50
// bytes are ignored.
std::int64_t ArchiveFile::count() {
  const std::int64_t size = file_ ? file_.size() : -1;
  if (size < 0) {
    fail("count");
    return -1;
  }
  return size / recordSize_;
}

bool ArchiveFile::seek(std::int64_t index) {
  const std::int64_t n = count();
  if (n < 0) return false;
  // The end index (index == n) is accepted, since a write there appends; only a negative index or
  // one past it is refused.
  if (index < 0 || index > n) {
    errno = EINVAL;
    return fail("seek");
  }
  position_ = index;
  return true;
}

bool ArchiveFile::read(std::uint8_t* record) {
  const std::int64_t got = file_.readUpToAt(record, static_cast<std::size_t>(recordSize_), position_ * recordSize_);
  if (got < 0) return fail("read");
  // A short read means the record is not all there, so the position stays where it was.
  if (got < recordSize_) {
    errno = EIO;
    return fail("read past end of");
  }
  ++position_;
  return true;
}

std::int64_t ArchiveFile::readMany(std::uint8_t* records, std::int64_t n) {
  const std::int64_t done =
      file_.readUpToAt(records, static_cast<std::size_t>(n * recordSize_), position_ * recordSize_);
  if (done < 0) {
    fail("read");
    return -1;
  }
  // The position advances by whole records only, so a trailing partial record may land in the
  // buffer but is neither counted nor skipped.
  const std::int64_t whole = done / recordSize_;
  position_ += whole;
  return whole;
}

bool ArchiveFile::writeAt(std::int64_t index, const std::uint8_t* record) {
  if (!file_.writeAllAt(record, static_cast<std::size_t>(recordSize_), index * recordSize_)) return fail("write");
  if (!file_.flush()) return fail("flush");
  return true;
}

bool ArchiveFile::write(const std::uint8_t* record) {
  if (!writeAt(position_, record)) return false;
  ++position_;
  return true;
}

std::int64_t ArchiveFile::append(const std::uint8_t* record) {
  if (!lockAppends()) return -1;
  const std::int64_t index = appendHoldingLock(record);
  unlockAppends();
  return index;
}

std::int64_t ArchiveFile::appendHoldingLock(const std::uint8_t* record) {
  // The count is taken while the caller holds the append lock, so no other workstation can take
  // the same index; the exclusive card lock keeps shared readers of that slot out until the write
  // ends.
  const std::int64_t index = count();
  if (index < 0 || !lockCard(index, LockKind::Exclusive)) return -1;
  const bool ok = writeAt(index, record);
  // A full disk may have taken part of the record: cut the file back to whole records.
  if (!ok && !file_.truncate(index * recordSize_))
    error_ += "; the partial record stays (the next append overwrites it)";
  unlockCard(index);
  if (!ok) return -1;
  position_ = index + 1;
  return index;
}

bool ArchiveFile::lockAppends() {
  return file_.lock(LockKind::Exclusive, kAppendLockByte, 1) || fail("lock appends of");
}

bool ArchiveFile::unlockAppends() { return file_.unlock(kAppendLockByte, 1) || fail("unlock appends of"); }

bool ArchiveFile::lockCard(std::int64_t index, LockKind kind) {
  return file_.lock(kind, index * recordSize_, recordSize_) || fail("lock a card of");
}

bool ArchiveFile::unlockCard(std::int64_t index) {
  return file_.unlock(index * recordSize_, recordSize_) || fail("unlock a card of");
}

bool ArchiveFile::close() {
  if (!file_) return true;
  if (!file_.close()) return fail("close");
  return true;
}

namespace {

void report(std::string* error, const ArchiveFile& file) {
  if (error) *error = file.error();
}

}  // namespace

std::int64_t countCards(const std::string& path, int recordSize, std::string* error) {
  ArchiveFile file;
  std::int64_t n = -1;
  if (file.open(path, recordSize)) n = file.count();
  // A failing close turns a good count into -1 as well.
  if (n >= 0 && !file.close()) n = -1;
  if (n < 0) report(error, file);
  return n;
}

bool readCard(const std::string& path, std::int64_t index, Record& card, std::string* error) {
  ArchiveFile file;
  const bool ok = file.open(path, card.layout().size()) && file.seek(index) && index < file.count() &&
                  file.lockCard(index, LockKind::Shared) && file.read(card.data()) && file.close();
  if (!ok) {
    // Only index == count fails with no error, because seek accepts the end position and the count
    // test then refuses it. With 10 cards, index 10 reports "no card 11".
    if (file.error().empty()) {
      errno = EINVAL;
      if (error) *error = "no card " + std::to_string(index + 1) + " in " + path;
    } else {
      report(error, file);
    }
  }
  return ok;
}

bool updateCard(const std::string& path, std::int64_t index, const Record& card, std::string* error) {
  // No loaded card and no check are given, so the save cannot end in Changed or Refused.
  return saveCard(path, card, index, nullptr, {}, error).kind == SaveOutcome::Saved;
}

std::int64_t appendCard(const std::string& path, const Record& card, std::string* error) {
  ArchiveFile file;
  std::int64_t index = -1;
  if (file.open(path, card.layout().size())) index = file.append(card.data());
  // A failing close also gives -1, even though the record was already written and flushed.
  if (index >= 0 && !file.close()) index = -1;
  if (index < 0) report(error, file);
  return index;
}

}  // namespace carvetra
