#pragma once
// Everything the program asks of the operating system about files and folders, behind
// one interface with two implementations chosen when the program is built: POSIX
// (file_posix.cpp) and Win32 (file_win32.cpp). Paths are UTF-8 here, on both systems.
//
// The folder the program lives in may be shared, and anyone with access to it can leave
// a link, a pipe or a folder under the name of one of its files, so a program file is
// only ever opened without blocking and used only when it is a regular file, and a file
// is replaced by writing a temporary one beside it and renaming it over the old name,
// which replaces a planted link instead of writing through it. Every failure is
// reported as "<operation> <file>: <system error>", with errno set on both systems.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace carvetra::io {

// Sets error (when given) to "<what> <path>: <system error of errno>" and returns false.
bool fail(std::string* error, std::string_view what, const std::string& path);

// Whether errno says the disk (or the user's share of it) is full, or the file may grow
// no further.
bool diskFull();
// Whether a failure reported by fail (its text) came of a full disk, as diskFull tells.
bool isDiskFull(std::string_view cause);

// A lock that another workstation holds is waited for this long at most, so that a
// workstation stopped while it holds one (a frozen machine, a dropped connection) never
// holds the others for good; then File::lock fails with errno ETIMEDOUT, which fail
// reports in words of its own.
inline constexpr std::chrono::milliseconds kLockPatience{10000};
// A wait that lasts this long is told (setLockWaitNotice), so the user sees that the
// program is waiting: the busy cursor.
inline constexpr std::chrono::milliseconds kLockNotice{500};
// notice(true) once a lock has been waited for kLockNotice, notice(false) when that wait
// ends, either way; called on the waiting thread. Set once, before any wait.
void setLockWaitNotice(std::function<void(bool waiting)> notice);
// Whether a failure reported by fail (its text) is a lock held elsewhere past
// kLockPatience.
bool isLockBusy(std::string_view cause);

// The folder part of a path, without its trailing separator ("." for a bare name).
std::string folderOf(const std::string& path);

enum class Access { Read, ReadWrite };
enum class LockKind { Shared, Exclusive };

// Which file a handle or a name is: equal for two opens of the same file.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileIdentity&) const = default;
};

// An open program file, closed when it goes. Reads and writes retry what a signal
// interrupted and fail with errno set.
class File {
 public:
#ifdef _WIN32
  using Native = void*;
#else
  using Native = int;
#endif
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  explicit operator bool() const;
  Native native() const { return handle_; }

  // Size in bytes, -1 on failure.
  std::int64_t size() const;
  // Reads up to size bytes from the offset, fewer only at the end of the file; -1 on
  // failure.
  std::int64_t readUpToAt(void* data, std::size_t size, std::int64_t at) const;
  // Writes all bytes at the offset, or at the end of what this handle wrote so far.
  bool writeAllAt(const void* data, std::size_t size, std::int64_t at);
  bool writeAll(const void* data, std::size_t size);
  // The file's data on the disk.
  bool flush();
  bool truncate(std::int64_t size);
  FileIdentity identity() const;
  // Copies n bytes at the offset at into the same offset of to inside the system, where
  // it can (the same disk, a file system that offers it); returns how many, or -1 with
  // errno EXDEV, EINVAL or ENOSYS where it cannot, and the caller copies them itself.
  std::int64_t copyRangeTo(File& to, std::int64_t at, std::int64_t n) const;

  // Byte-range locks that two workstations on one shared folder see: they belong to
  // this open file, not to the process, so two opens in one process exclude each other
  // as two workstations do, and closing releases them. A length of 0 reaches past any
  // end the file may ever have. A shared lock needs the file open for reading, an
  // exclusive one open for writing. lock waits, at most kLockPatience (then errno is
  // ETIMEDOUT); tryLock fails at once with errno EAGAIN when someone else holds a lock in
  // the way.
  bool lock(LockKind kind, std::int64_t start, std::int64_t length);
  bool tryLock(LockKind kind, std::int64_t start, std::int64_t length);
  bool unlock(std::int64_t start, std::int64_t length);

  // Closes now, reporting a failure a late write may only show here.
  bool close();

 private:
  friend File openRegular(const std::string&, Access, bool, std::string*, bool*);
  friend File createNewFile(const std::string&, std::string*);
  friend File openLog(const std::string&);
  friend bool replaceFile(const std::string&, bool, const std::function<bool(File&)>&, std::string*);
  explicit File(Native handle) : handle_(handle) {}
#ifdef _WIN32
  bool lockHeld(LockKind kind, std::int64_t start, std::int64_t length, bool wait);
  Native handle_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));
  std::int64_t end_ = 0;
  // The ranges this handle holds locked: a second lock of a range it holds is no second
  // lock, as on Linux, where Windows would wait for itself for ever.
  struct HeldLock {
    std::int64_t start, length;
    LockKind kind;
  };
  std::vector<HeldLock> held_;
#else
  Native handle_ = -1;
#endif
};

// Opens a program file, never waiting: a pipe, socket, device or folder under its name
// is refused at once, the cause in error. With create, a missing file is created empty,
// by its own name only: a link to nowhere is replaced by the new file, never followed out
// of the folder. created tells whether it was made now (its folder then already flushed).
// The file is shared: other programs and workstations may read and write it meanwhile.
File openRegular(const std::string& path, Access access, bool create = false, std::string* error = nullptr,
                 bool* created = nullptr);
// A new file for writing, which must not exist yet (not even as a link).
File createNewFile(const std::string& path, std::string* error = nullptr);
// The log, for appending: created when missing, never through a link, and only when
// it is a regular file; an invalid File otherwise.
File openLog(const std::string& path);

// What stands under a name, the name itself when it is a link.
enum class Kind { Missing, File, Folder, Link, Other };
struct Entry {
  Kind kind = Kind::Missing;
  std::int64_t size = 0;
  std::time_t modified = 0;
  std::uint64_t links = 0;
  FileIdentity identity;
};
Entry examine(const std::string& path);
// The same, a link followed to what it leads to (Missing when it leads nowhere).
Entry examineFollowing(const std::string& path);

// The names in a folder (without "." and ".."), sorted; empty when it cannot be read.
std::vector<std::string> namesIn(const std::string& folder);
// Flushes a folder's entries (a rename, a new file) to the disk.
bool syncFolder(const std::string& folder, std::string* error = nullptr);
// Makes a folder when it is missing, and flushes its parent so the new folder stays.
bool makeFolder(const std::string& folder, std::string* error = nullptr);
// Makes a folder that must not exist yet.
bool makeNewFolder(const std::string& folder, std::string* error = nullptr);
// Renames from to to, replacing a file at to.
bool renamePath(const std::string& from, const std::string& to, std::string* error = nullptr);
bool removeFile(const std::string& path, std::string* error = nullptr);
// Removes a folder and everything in it; links in it are removed, never followed.
bool removeTree(const std::string& path, std::string* error = nullptr);
// A second name for the file at from; false where the file system has no links.
bool hardLink(const std::string& from, const std::string& to, std::string* error = nullptr);
// True when the file (or, when it is missing, its folder) can be written. Write
// permission bits are honoured even for the superuser, like a read-only attribute.
bool canWrite(const std::string& path);

// The names of the program's temporary files: short, so that any name the file system
// takes can be replaced through one, and hidden.
inline constexpr std::string_view kTemporaryPrefix = ".carvetra-";

// Replaces the file at path: fill writes the new content to a temporary file in the
// same folder, which reaches the disk and takes path's name; the folder is then
// flushed. The new file keeps the permissions of a regular file it replaces when
// keepPermissions is set, and has those of any new file otherwise. On any failure the
// temporary file goes and path is as it was (unless only the last flush failed). A link
// at path is replaced, its target untouched.
bool replaceFile(const std::string& path, bool keepPermissions, const std::function<bool(File&)>& fill,
                 std::string* error = nullptr);

// Removes the program's temporary files in folder last changed before olderThan: what
// a killed program left. Nothing else is touched, nor links or folders of that name.
// Returns how many were removed.
int removeStaleTemporaries(const std::string& folder, std::time_t olderThan);

// The running program's own file, "" when the system cannot tell (error says why).
std::string executablePath(std::string* error = nullptr);
// The local time of the moment.
std::tm localTime(std::time_t moment);
// Gives the calling thread a low processor and disk priority, so that work in the
// background takes only what the user's work leaves.
void lowerThreadPriority();

}  // namespace carvetra::io
