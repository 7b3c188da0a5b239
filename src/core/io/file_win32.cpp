// The file layer on Windows: the Win32 calls themselves, with every path in UTF-16
// (never the ANSI code page, which cannot name "Città €"), made absolute and given the
// "\\?\" prefix so that long paths work too. Failures set errno from the system's code,
// so that the rest of the program reads them as on Linux.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "core/io/file.h"
#include "core/io/file_map.h"

namespace carvetra::io {

namespace {

HANDLE handleOf(void* h) { return static_cast<HANDLE>(h); }
void* invalidHandle() { return INVALID_HANDLE_VALUE; }

int errnoOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANT_RESOLVE_FILENAME: return EACCES;
    case ERROR_SHARING_VIOLATION: return EBUSY;
    case ERROR_LOCK_VIOLATION:
    case ERROR_IO_PENDING: return EAGAIN;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION: return ENOSYS;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_PARAMETER: return EINVAL;
    default: return EIO;
  }
}

// errno from the system's last error; false, for returning.
bool systemFailed() {
  errno = errnoOf(::GetLastError());
  return false;
}

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(std::max(n, 0)), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string narrow(const wchar_t* text, std::size_t size) {
  if (size == 0) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), out.data(), n, nullptr, nullptr);
  return out;
}

// The path as the system takes it whatever its length: absolute, with "\" only (which
// the "\\?\" prefix needs) and "." and ".." resolved.
std::wstring systemPath(const std::string& path) {
  const std::wstring given = wide(path);
  if (given.rfind(L"\\\\?\\", 0) == 0) return given;
  DWORD n = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (n == 0) return given;
  std::wstring full(n, L'\0');
  n = ::GetFullPathNameW(given.c_str(), n, full.data(), nullptr);
  full.resize(n);
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::time_t timeOf(const FILETIME& ft) {
  const std::uint64_t ticks = (std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime;
  // 100-nanosecond ticks since 1601 to seconds since 1970.
  return static_cast<std::time_t>((ticks - 116444736000000000ULL) / 10000000ULL);
}

// The kinds of reparse point that lead elsewhere, as a link does.
bool leadsElsewhere(DWORD tag) { return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT; }

Entry entryOfHandle(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h, &info)) return {};
  Entry e;
  FILE_ATTRIBUTE_TAG_INFO tag{};
  const bool reparse = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                       ::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag) &&
                       leadsElsewhere(tag.ReparseTag);
  if (reparse)
    e.kind = Kind::Link;
  else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    e.kind = Kind::Folder;
  else
    e.kind = ::GetFileType(h) == FILE_TYPE_DISK ? Kind::File : Kind::Other;
  e.size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  e.modified = timeOf(info.ftLastWriteTime);
  e.links = info.nNumberOfLinks;
  e.identity = {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
  return e;
}

Entry examineWith(const std::string& path, DWORD flags) {
  const std::wstring name = systemPath(path);
  HANDLE h =
      ::CreateFileW(name.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const Entry e = entryOfHandle(h);
    ::CloseHandle(h);
    return e;
  }
  // Held open by a program that shares nothing: the name still tells what it is.
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) return {};
  Entry e;
  e.kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::File;
  e.size = static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
  e.modified = timeOf(data.ftLastWriteTime);
  e.links = 1;
  return e;
}

// A lock's range as LockFileEx takes it: a length of 0 reaches as far as an offset can.
void lockRange(std::int64_t start, std::int64_t length, OVERLAPPED& at, DWORD& low, DWORD& high) {
  const std::uint64_t n = length > 0 ? static_cast<std::uint64_t>(length)
                                     : static_cast<std::uint64_t>(INT64_MAX) - static_cast<std::uint64_t>(start);
  at = {};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(start) & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(start) >> 32);
  low = static_cast<DWORD>(n & 0xFFFFFFFFu);
  high = static_cast<DWORD>(n >> 32);
}

bool setLock(HANDLE h, LockKind kind, std::int64_t start, std::int64_t length, bool wait) {
  OVERLAPPED at;
  DWORD low, high;
  lockRange(start, length, at, low, high);
  DWORD flags = kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
  if (!wait) flags |= LOCKFILE_FAIL_IMMEDIATELY;
  return ::LockFileEx(h, flags, 0, low, high, &at) || systemFailed();
}

OVERLAPPED at(std::int64_t offset) {
  OVERLAPPED o{};
  o.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
  o.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return o;
}

// Unlike Linux, Windows refuses to read bytes another workstation holds locked to write
// them: a save holds its card for a moment, so the read is tried again for a while.
constexpr auto kLockedReadPatience = std::chrono::seconds(10);

std::wstring randomSuffix() {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  std::mt19937 random(seed + counter.fetch_add(1) * 7919u + ::GetCurrentProcessId());
  constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::wstring s(6, L'a');
  for (wchar_t& c : s) c = kLetters[random() % 62];
  return s;
}

// A free temporary name in folder, for a file that steps aside.
std::wstring temporaryNameIn(const std::string& folder) {
  for (;;) {
    const std::wstring suffix = randomSuffix();
    const std::string name = folder + "/" + std::string(kTemporaryPrefix) + narrow(suffix.data(), suffix.size());
    if (examine(name).kind == Kind::Missing) return systemPath(name);
  }
}

}  // namespace

File::~File() {
  if (handle_ != invalidHandle()) ::CloseHandle(handleOf(handle_));
}

File::File(File&& other) noexcept : handle_(other.handle_), end_(other.end_), held_(std::move(other.held_)) {
  other.handle_ = invalidHandle();
  other.held_.clear();
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (handle_ != invalidHandle()) ::CloseHandle(handleOf(handle_));
    handle_ = other.handle_;
    end_ = other.end_;
    held_ = std::move(other.held_);
    other.handle_ = invalidHandle();
    other.held_.clear();
  }
  return *this;
}

File::operator bool() const { return handle_ != invalidHandle(); }

std::int64_t File::size() const {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handleOf(handle_), &size)) return systemFailed(), -1;
  return size.QuadPart;
}

std::int64_t File::readUpToAt(void* data, std::size_t size, std::int64_t offset) const {
  char* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  auto deadline = std::chrono::steady_clock::now() + kLockedReadPatience;
  while (done < size) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    OVERLAPPED o = at(offset + static_cast<std::int64_t>(done));
    DWORD got = 0;
    if (!::ReadFile(handleOf(handle_), bytes + done, want, &got, &o)) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_HANDLE_EOF) break;
      if (code == ERROR_LOCK_VIOLATION && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      errno = errnoOf(code);
      return -1;
    }
    if (got == 0) break;
    done += got;
    deadline = std::chrono::steady_clock::now() + kLockedReadPatience;
  }
  return static_cast<std::int64_t>(done);
}

bool File::writeAllAt(const void* data, std::size_t size, std::int64_t offset) {
  const char* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    // A negative offset (the log) writes at the end of the file, whoever wrote last.
    OVERLAPPED o{};
    if (offset < 0) {
      o.Offset = 0xFFFFFFFFu;
      o.OffsetHigh = 0xFFFFFFFFu;
    } else {
      o = at(offset + static_cast<std::int64_t>(done));
    }
    DWORD put = 0;
    if (!::WriteFile(handleOf(handle_), bytes + done, want, &put, &o)) return systemFailed();
    if (put == 0) {
      errno = EIO;
      return false;
    }
    done += put;
  }
  if (offset >= 0) end_ = std::max(end_, offset + static_cast<std::int64_t>(size));
  return true;
}

bool File::flush() { return ::FlushFileBuffers(handleOf(handle_)) || systemFailed(); }

bool File::truncate(std::int64_t size) {
  FILE_END_OF_FILE_INFO info{};
  info.EndOfFile.QuadPart = size;
  return ::SetFileInformationByHandle(handleOf(handle_), FileEndOfFileInfo, &info, sizeof info) || systemFailed();
}

FileIdentity File::identity() const { return entryOfHandle(handleOf(handle_)).identity; }

std::int64_t File::copyRangeTo(File&, std::int64_t, std::int64_t) const {
  errno = ENOSYS;
  return -1;
}

bool File::tryLock(LockKind kind, std::int64_t start, std::int64_t length) {
  return lockHeld(kind, start, length, false);
}

bool File::lockHeld(LockKind kind, std::int64_t start, std::int64_t length, bool wait) {
  const auto same = std::find_if(held_.begin(), held_.end(),
                                 [&](const HeldLock& h) { return h.start == start && h.length == length; });
  if (same != held_.end()) {
    if (same->kind == kind || same->kind == LockKind::Exclusive) return true;
    // From shared to exclusive: Windows cannot change a lock, only take another.
    unlock(start, length);
  }
  if (!setLock(handleOf(handle_), kind, start, length, wait)) return false;
  held_.push_back({start, length, kind});
  return true;
}

bool File::unlock(std::int64_t start, std::int64_t length) {
  const auto same = std::find_if(held_.begin(), held_.end(),
                                 [&](const HeldLock& h) { return h.start == start && h.length == length; });
  // Bytes this handle does not hold are unlocked already, as Linux says.
  if (same == held_.end()) return true;
  held_.erase(same);
  OVERLAPPED o;
  DWORD low, high;
  lockRange(start, length, o, low, high);
  return ::UnlockFileEx(handleOf(handle_), 0, low, high, &o) || systemFailed();
}

bool File::close() {
  void* h = handle_;
  handle_ = invalidHandle();
  held_.clear();
  return h == invalidHandle() || ::CloseHandle(handleOf(h)) || systemFailed();
}

Entry examine(const std::string& path) { return examineWith(path, FILE_FLAG_OPEN_REPARSE_POINT); }

Entry examineFollowing(const std::string& path) { return examineWith(path, 0); }

File openRegular(const std::string& path, Access access, bool create, std::string* error, bool* created) {
  if (created) *created = false;
  const std::wstring name = systemPath(path);
  const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  // A few rounds at most: another workstation may create or remove the file meanwhile.
  for (int round = 0; round < 8; ++round) {
    bool madeNow = false;
    HANDLE h = ::CreateFileW(name.c_str(), rights, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD code = h == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
    if (h == INVALID_HANDLE_VALUE && code == ERROR_FILE_NOT_FOUND && create) {
      // A new file by its own name: a link to nowhere under it makes this fail, and the
      // link is then replaced instead of followed.
      h = ::CreateFileW(name.c_str(), rights, kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      code = h == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
      if (h == INVALID_HANDLE_VALUE && (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)) {
        if (examine(path).kind == Kind::Link && examineFollowing(path).kind == Kind::Missing &&
            !replaceFile(
                path, false, [](File&) { return true; }, error))
          return {};
        continue;
      }
      madeNow = h != INVALID_HANDLE_VALUE;
    }
    if (h == INVALID_HANDLE_VALUE) {
      // A folder cannot be opened as a file at all; say so rather than "access denied".
      if (code == ERROR_ACCESS_DENIED && examineFollowing(path).kind == Kind::Folder) {
        errno = EISDIR;
        return fail(error, "open (not a regular file)", path), File{};
      }
      errno = errnoOf(code);
      return fail(error, "open", path), File{};
    }
    File file(h);
    const Entry entry = entryOfHandle(h);
    if (entry.kind != Kind::File) {
      errno = entry.kind == Kind::Folder ? EISDIR : EINVAL;
      return fail(error, "open (not a regular file)", path), File{};
    }
    if (created) *created = madeNow;
    return file;
  }
  errno = EAGAIN;
  return fail(error, "open", path), File{};
}

File createNewFile(const std::string& path, std::string* error) {
  HANDLE h = ::CreateFileW(systemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    systemFailed();
    fail(error, "create", path);
  }
  return File(h);
}

File openLog(const std::string& path) {
  HANDLE h = ::CreateFileW(systemPath(path).c_str(), FILE_APPEND_DATA | SYNCHRONIZE, kShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  File file(h);
  if (entryOfHandle(h).kind != Kind::File) return {};
  file.end_ = -1;
  return file;
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  const std::wstring pattern = systemPath(folder) + L"\\*";
  WIN32_FIND_DATAW found{};
  HANDLE h = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(narrow(name.data(), name.size()));
  } while (::FindNextFileW(h, &found));
  ::FindClose(h);
  std::sort(names.begin(), names.end());
  return names;
}

// NTFS keeps its folders in its journal, and every rename here is written through: a
// folder has nothing of its own to flush.
bool syncFolder(const std::string&, std::string*) { return true; }

bool makeFolder(const std::string& folder, std::string* error) {
  if (::CreateDirectoryW(systemPath(folder).c_str(), nullptr)) return true;
  const DWORD code = ::GetLastError();
  if (code == ERROR_ALREADY_EXISTS && examineFollowing(folder).kind == Kind::Folder) return true;
  errno = code == ERROR_ALREADY_EXISTS ? ENOTDIR : errnoOf(code);
  return fail(error, "create folder", folder);
}

bool makeNewFolder(const std::string& folder, std::string* error) {
  return ::CreateDirectoryW(systemPath(folder).c_str(), nullptr) ||
         (systemFailed(), fail(error, "create folder", folder));
}

namespace {

bool moveReplacing(const std::wstring& source, const std::wstring& target) {
  // A program that has just looked into the new file (an antivirus, an indexer) may
  // hold it for a moment.
  for (int attempt = 0;; ++attempt) {
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD code = ::GetLastError();
    if (code != ERROR_SHARING_VIOLATION || attempt == 20) return systemFailed();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace

bool renamePath(const std::string& from, const std::string& to, std::string* error) {
  const std::wstring source = systemPath(from), target = systemPath(to);
  if (moveReplacing(source, target)) return true;
  // Windows will not put a name over a file that is open, even one opened to be shared
  // (another workstation reading the settings, the lock of the settings file): the
  // open file may be renamed, though. It steps aside under a temporary name, the new
  // one takes its place, and the old one goes as soon as the last handle on it closes.
  const int cause = errno;
  const std::wstring aside = temporaryNameIn(folderOf(to));
  if (cause != EACCES || examine(to).kind != Kind::File || !::MoveFileExW(target.c_str(), aside.c_str(), 0)) {
    errno = cause;
    return fail(error, "rename to " + to + ":", from);
  }
  if (!moveReplacing(source, target)) {
    const int moved = errno;
    ::MoveFileExW(aside.c_str(), target.c_str(), 0);
    errno = moved;
    return fail(error, "rename to " + to + ":", from);
  }
  ::DeleteFileW(aside.c_str());
  return true;
}

bool removeFile(const std::string& path, std::string* error) {
  const std::wstring name = systemPath(path);
  if (::DeleteFileW(name.c_str())) return true;
  // A read-only attribute keeps a file from being removed on Windows, not on Linux,
  // where only the folder's permission counts.
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (::GetLastError() == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_READONLY) &&
      ::SetFileAttributesW(name.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)) &&
      ::DeleteFileW(name.c_str()))
    return true;
  return systemFailed() || fail(error, "remove", path);
}

bool removeTree(const std::string& path, std::string* error) {
  const Entry entry = examine(path);
  if (entry.kind == Kind::Missing) return true;
  const std::wstring name = systemPath(path);
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (!folder) return removeFile(path, error);
  // A link to a folder goes by itself; what it leads to is not ours.
  if (entry.kind == Kind::Folder)
    for (const std::string& child : namesIn(path))
      if (!removeTree(path + "/" + child, error)) return false;
  return ::RemoveDirectoryW(name.c_str()) || (systemFailed(), fail(error, "remove", path));
}

bool hardLink(const std::string& from, const std::string& to, std::string* error) {
  return ::CreateHardLinkW(systemPath(to).c_str(), systemPath(from).c_str(), nullptr) ||
         (systemFailed(), fail(error, "link " + from + " to", to));
}

bool canWrite(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const std::string folder = folderOf(path);
    return folder != path && examineFollowing(folder).kind == Kind::Folder;
  }
  // Windows itself ignores the read-only attribute of a folder.
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) || !(attributes & FILE_ATTRIBUTE_READONLY);
}

bool replaceFile(const std::string& path, bool, const std::function<bool(File&)>& fill, std::string* error) {
  const std::string folder = folderOf(path);
  std::string tmp;
  File file;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    const std::wstring suffix = randomSuffix();
    tmp = folder + "/" + std::string(kTemporaryPrefix) + narrow(suffix.data(), suffix.size());
    HANDLE h = ::CreateFileW(systemPath(tmp).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE)
      file = File(h);
    else if (::GetLastError() != ERROR_FILE_EXISTS)
      break;
  }
  if (!file) return systemFailed() || fail(error, "create a temporary file for", path);

  bool ok = fill(file) || fail(error, "write", path);
  if (ok && !file.flush()) ok = fail(error, "flush", path);
  if (!file.close() && ok) ok = fail(error, "close", path);
  std::string renamed;
  if (ok && !renamePath(tmp, path, &renamed)) ok = fail(error, "replace", path);
  if (!ok) {
    ::DeleteFileW(systemPath(tmp).c_str());
    return false;
  }
  return true;
}

std::string executablePath(std::string* error) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return systemFailed(), fail(error, "find", "the program's own file"), std::string();
    if (n < path.size()) return narrow(path.data(), n);
    path.resize(path.size() * 2);
  }
}

std::tm localTime(std::time_t moment) {
  std::tm local{};
  ::localtime_s(&local, &moment);
  return local;
}

void lowerThreadPriority() { ::SetThreadPriority(::GetCurrentThread(), THREAD_MODE_BACKGROUND_BEGIN); }

// On a disk of this machine the system refuses to cut a file while a view of it is
// mapped, so a card never vanishes under the reader; a network share gives no such
// promise about other workstations, and is read block by block.
InPlaceReading::InPlaceReading(const File& file) : file_(file) {
  wchar_t final[MAX_PATH + 8];
  const DWORD n =
      ::GetFinalPathNameByHandleW(handleOf(file.native()), final, MAX_PATH + 8, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // "\\?\C:\..." for a drive; "\\?\UNC\..." for a share.
  if (n < 7 || n >= MAX_PATH + 8 || final[5] != L':') return;
  const wchar_t root[] = {final[4], L':', L'\\', L'\0'};
  held_ = ::GetDriveTypeW(root) == DRIVE_FIXED;
}

InPlaceReading::~InPlaceReading() = default;

bool InPlaceReading::wanted() const { return false; }

const std::uint8_t* FileMap::map(const File& file, std::int64_t offset, std::size_t length) {
  unmap();
  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  const std::int64_t granularity = system.dwAllocationGranularity;
  const std::int64_t start = offset - offset % granularity;
  const std::size_t whole = static_cast<std::size_t>(offset - start) + length;
  HANDLE mapping = ::CreateFileMappingW(handleOf(file.native()), nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (!mapping) return nullptr;
  void* base = ::MapViewOfFile(mapping, FILE_MAP_READ, static_cast<DWORD>(static_cast<std::uint64_t>(start) >> 32),
                               static_cast<DWORD>(static_cast<std::uint64_t>(start) & 0xFFFFFFFFu), whole);
  // The view keeps the mapping alive.
  ::CloseHandle(mapping);
  if (!base) return nullptr;
  base_ = base;
  length_ = whole;
  return static_cast<const std::uint8_t*>(base) + (offset - start);
}

void FileMap::unmap() {
  if (base_) ::UnmapViewOfFile(base_);
  base_ = nullptr;
  length_ = 0;
}

}  // namespace carvetra::io
