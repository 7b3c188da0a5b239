#pragma once
// Locks that two workstations on one shared folder see: open-file-description locks,
// which NFS and SMB clients forward to the server. Unlike classic record locks they
// belong to the open file, not to the process, so closing some other descriptor of the
// same file never drops them, and two opens in one process exclude each other as two
// workstations do. They are released when the file is closed.
#include <cstdint>
#include <string>

namespace carvetra {

enum class LockKind { Shared, Exclusive };

// Waits for a lock on the bytes [start, start + length) of the open file; a length of 0
// reaches past any end the file may ever have. A shared lock needs a descriptor open
// for reading, an exclusive one a descriptor open for writing.
bool lockBytes(int fd, LockKind kind, std::int64_t start, std::int64_t length);
// The same without waiting: false at once when someone else holds a lock in the way
// (errno EAGAIN) or on failure.
bool tryLockBytes(int fd, LockKind kind, std::int64_t start, std::int64_t length);
bool unlockBytes(int fd, std::int64_t start, std::int64_t length);

// An exclusive lock on a whole file that is replaced by rename (a settings file): the
// file is opened, created empty when missing, and locked; when the name meanwhile
// points to a newer file, that one is locked instead. Closing the descriptor releases
// the lock. Returns the descriptor, or -1 with the cause in error. A file that is not a
// regular one (a pipe, a folder) is refused at once instead of being waited on.
int lockReplacedFile(const std::string& path, std::string* error);

}  // namespace carvetra
