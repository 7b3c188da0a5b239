#pragma once
// An archive file: fixed-size records back to back, no header. Every action opens the
// file, works and closes it; nothing is cached between actions.
#include <cstdint>
#include <functional>
#include <string>

#include "core/archive/record.h"
#include "core/io/file.h"

namespace carvetra {

using io::LockKind;

// The byte the append lock covers: beyond any archive a disk can hold, and within the
// offsets that NFS, SMB and Windows' LockFileEx all accept. Appends hold it exclusive; a
// reader that must see no card added meanwhile (the daily copy) may hold it shared
// through a descriptor open for reading only.
inline constexpr std::int64_t kAppendLockByte = std::int64_t{1} << 62;

class ArchiveFile {
 public:
  ArchiveFile() = default;
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;

  // Opens for reading and writing at record 0, creating the file empty when it is
  // missing (by its own name: a link to nowhere is replaced, not followed). A file or
  // folder without write permission is refused, as every action on an archive may end
  // up writing, and so is anything but a regular file, at once.
  bool open(const std::string& path, int recordSize);

  // Number of whole records; a trailing partial record does not count. -1 on failure.
  std::int64_t count();
  bool seek(std::int64_t index);

  // Reads the record at the position and advances by one.
  bool read(std::uint8_t* record);
  // Reads up to n records from the position in one go; returns how many whole records
  // were read (fewer at the end of the file), or -1 on failure.
  std::int64_t readMany(std::uint8_t* records, std::int64_t n);
  // Overwrites (or, at the end, appends) the record at the position with one write,
  // flushed to the disk before it reports success, and advances by one.
  bool write(const std::uint8_t* record);
  // Appends under the append lock, so that two workstations appending at the same
  // moment each get a record of their own. Returns the index written, or -1.
  std::int64_t append(const std::uint8_t* record);
  // The same, for a caller that already holds the append lock (and keeps it).
  std::int64_t appendHoldingLock(const std::uint8_t* record);

  // The append lock: every append holds it while it counts the cards and writes the
  // new one, and a certificate save while it checks its number. Whoever holds it (a
  // backup copying the file, say) knows that no card is added meanwhile; cards may still
  // be updated in place, each under its own card lock. lockAppends waits for it; closing
  // the file releases it too. It is one byte far past any card, so it keeps nobody from
  // reading or updating cards.
  bool lockAppends();
  bool unlockAppends();
  // A card's lock: a read of the card holds it shared, a write exclusive, so nobody
  // reads half of another workstation's update. Waits for it; closing releases it too.
  bool lockCard(std::int64_t index, LockKind kind);
  bool unlockCard(std::int64_t index);

  bool close();
  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& what);
  bool writeAt(std::int64_t index, const std::uint8_t* record);

  io::File file_;
  int recordSize_ = 0;
  std::int64_t position_ = 0;
  std::string path_;
  std::string error_;
};

// The one-action patterns of the program; each opens, works and closes.

std::int64_t countCards(const std::string& path, int recordSize, std::string* error = nullptr);
// Reads card index under its shared card lock.
bool readCard(const std::string& path, std::int64_t index, Record& card, std::string* error = nullptr);
// Overwrites card index in place; at index == count the card is appended instead, under
// the append lock, so it never lands on a card another workstation has just added.
bool updateCard(const std::string& path, std::int64_t index, const Record& card, std::string* error = nullptr);
// Returns the index of the new card, or -1.
std::int64_t appendCard(const std::string& path, const Record& card, std::string* error = nullptr);

// Reads every whole card of the archive at path in file order and hands each to visit
// with its index; visit returns false to stop early. The file is created empty when
// missing; a file that cannot be written is refused, as ArchiveFile::open refuses it.
// On a local disk the cards are read in place through a memory map instead of being
// copied out block by block: for the searches, lists and exports of archives of
// hundreds of megabytes the copy was most of their time. Another process that opens
// the archive to write or cut it (a save on another workstation) waits at most until
// the scan has visited the map it is in; the scan then reads the rest block by block,
// as it does elsewhere (network shares, a file some process is writing), where a lost
// connection is an error instead of the end of the program. visit must not write the
// archive.
bool scanArchive(const std::string& path, int recordSize,
                 const std::function<bool(const std::uint8_t* record, std::int64_t index)>& visit,
                 std::string* error = nullptr);

// The cards a scan hands over lie back to back. Asking for a slot of the card a few
// places ahead while this one is read hides the wait for memory, most of the time of a
// scan once the archive is in the system's cache. It is only a hint: an address past
// the last card reads nothing and faults nothing.
inline void prefetchAhead(const std::uint8_t* record, int recordSize, int slotOffset) {
  constexpr std::uintptr_t kCardsAhead = 8;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(record) +
                            kCardsAhead * static_cast<std::uintptr_t>(recordSize) +
                            static_cast<std::uintptr_t>(slotOffset);
  __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace carvetra
