#pragma once
// The program's few ways of touching a file, on the system calls themselves: every one
// retries a call a signal interrupted and reports a failure as "<operation> <file>:
// <system error>". The folder the program lives in may be shared, and anyone with access
// to it can leave a link, a pipe or a folder under the name of one of its files, so a
// program file is only ever opened without blocking and used only when it is a regular
// file, and a file is replaced by writing a temporary one beside it and renaming it over
// the old name, which replaces a planted link instead of writing through it.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace carvetra::io {

// Sets error (when given) to "<what> <path>: <system error of errno>" and returns false.
bool fail(std::string* error, std::string_view what, const std::string& path);

// The folder part of a path, without its trailing separator ("." for a bare name).
std::string folderOf(const std::string& path);

// Writes all bytes; false on failure (errno tells why).
bool writeAll(int fd, const void* data, std::size_t size);
bool writeAllAt(int fd, const void* data, std::size_t size, off_t at);
// Reads up to size bytes, fewer only at the end of the file; -1 on failure.
std::int64_t readUpTo(int fd, void* data, std::size_t size);
std::int64_t readUpToAt(int fd, void* data, std::size_t size, off_t at);

// Opens a program file with flags (O_RDONLY, O_RDWR, ...), never waiting: a pipe,
// socket, device or folder under its name is refused at once, the cause in error. With
// create, a missing file is created empty, by its own name only: a link to nowhere is
// replaced by the new file, never followed out of the folder. created tells whether it
// was made now (its folder then already flushed). The descriptor blocks as usual
// afterwards. Returns -1 on failure.
int openRegular(const std::string& path, int flags, bool create = false, std::string* error = nullptr,
                bool* created = nullptr);

// Flushes a folder's entries (a rename, a new file) to the disk.
bool syncFolder(const std::string& folder, std::string* error = nullptr);
// Makes a folder when it is missing, and flushes its parent so the new folder stays.
bool makeFolder(const std::string& folder, std::string* error = nullptr);

// The names of the program's temporary files: short, so that any name the file system
// takes can be replaced through one, and hidden.
inline constexpr std::string_view kTemporaryPrefix = ".carvetra-";

// Replaces the file at path: fill writes the new content to a temporary file in the
// same folder, which gets mode, reaches the disk and takes path's name; the folder is
// then flushed. On any failure the temporary file goes and path is as it was (unless
// only the last flush failed). A link at path is replaced, its target untouched.
bool replaceFile(const std::string& path, mode_t mode, const std::function<bool(int fd)>& fill,
                 std::string* error = nullptr);

// The mode a new file gets under the process's umask.
mode_t newFileMode();

// Removes the program's temporary files in folder last changed before olderThan: what
// a killed program left. Nothing else is touched, nor links or folders of that name.
// Returns how many were removed.
int removeStaleTemporaries(const std::string& folder, std::time_t olderThan);

}  // namespace carvetra::io
