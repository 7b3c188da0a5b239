#include "core/backup/daily_copy.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/record.h"
#include "core/io/file.h"
#include "core/io/whole_file.h"
#include "core/settings/settings_keys.h"

namespace carvetra {

namespace {

// Both inside Backup/ and ours alone: the lock that makes one workstation the one that
// copies, and the folder the copy is written into before it takes its date.
constexpr std::string_view kLockFile = ".copia.lock";
constexpr std::string_view kWorkFolder = ".copia-in-corso";

// Cards are copied and compared a few megabytes at a time, each part under a shared
// lock on its cards: a workstation updating a card waits for one part at most.
constexpr std::int64_t kPartBytes = 8 << 20;

struct Failure {
  std::string text;
};

Failure failure(std::string_view what, const std::string& path) {
  Failure f;
  io::fail(&f.text, what, path);
  return f;
}

using io::Kind;

Kind kindOf(const std::string& path) { return io::examine(path).kind; }

bool isDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// A daily copy's name: "yyyy-mm-dd" of a real day.
bool isDailyCopyName(std::string_view name) {
  if (name.size() != 10 || name[4] != '-' || name[7] != '-') return false;
  if (!isDigits(name.substr(0, 4)) || !isDigits(name.substr(5, 2)) || !isDigits(name.substr(8, 2))) return false;
  return std::chrono::year_month_day{std::chrono::year{number(name.substr(0, 4))},
                                     std::chrono::month{static_cast<unsigned>(number(name.substr(5, 2)))},
                                     std::chrono::day{static_cast<unsigned>(number(name.substr(8, 2)))}}
      .ok();
}

// The dated folders of Backup/, newest first. Names sort as their days do.
std::vector<std::string> dailyCopies(const std::string& backup) {
  std::vector<std::string> copies;
  for (const std::string& name : io::namesIn(backup))
    if (isDailyCopyName(name) && kindOf(backup + "/" + name) == Kind::Folder) copies.push_back(name);
  std::reverse(copies.begin(), copies.end());
  return copies;
}

// A folder's new entries on the disk; a copy whose names may not survive a power cut is
// no copy.
std::optional<Failure> flushFolder(const std::string& path) {
  Failure f;
  if (io::syncFolder(path, &f.text)) return std::nullopt;
  return f;
}

// A source file opened for reading, refused when it is no regular file (a pipe planted
// under the name would otherwise hold the copy forever).
std::optional<Failure> openSource(const std::string& path, io::File& file, std::int64_t& size) {
  Failure f;
  file = io::openRegular(path, io::Access::Read, false, &f.text);
  if (!file) return f;
  size = file.size();
  if (size < 0) return failure("examine", path);
  return std::nullopt;
}

class DailyCopy {
 public:
  DailyCopy(std::string folder, std::chrono::year_month_day today, const DailyCopyOptions& options)
      : folder_(std::move(folder)), today_(today), options_(options) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    backup_ = folder_ + "/" + std::string(kBackupFolder);
    dated_ = backup_ + "/" + dailyCopyName(today);
    work_ = backup_ + "/" + std::string(kWorkFolder);
  }

  DailyCopyResult run() {
    DailyCopyResult result = copy();
    result.newestFutureCopy = newestFutureCopy();
    return result;
  }

 private:
  DailyCopyResult copy() {
    switch (kindOf(dated_)) {
      case Kind::Folder: return outcome(CopyOutcome::AlreadyMade);
      case Kind::Missing: break;
      default: return failed({"copy into " + dated_ + ": a file of that name is in the way"});
    }
    if (auto f = openBackupFolder()) return failed(*f);
    io::File lock;
    bool busy = false;
    if (auto f = takeLock(lock, busy)) return failed(*f);
    if (busy) return outcome(CopyOutcome::Elsewhere);
    // Made by another workstation between the first look and the lock.
    if (kindOf(dated_) == Kind::Folder) return outcome(CopyOutcome::AlreadyMade);
    previous_.clear();
    for (const std::string& name : dailyCopies(backup_))
      if (name < dailyCopyName(today_)) {
        previous_ = backup_ + "/" + name;
        break;
      }

    const std::optional<Failure> f = copyAll();
    if (f || stopped()) {
      discardWork();
      if (f) return failed(*f);
      return outcome(CopyOutcome::Stopped);
    }
    if (Failure renamed; !io::renamePath(work_, dated_, &renamed.text)) {
      discardWork();
      return failed(renamed);
    }
    if (auto f = flushFolder(backup_)) return failed(*f);
    return outcome(CopyOutcome::Made, removeOldCopies());
  }

  static DailyCopyResult outcome(CopyOutcome kind, std::string error = {}) {
    DailyCopyResult result;
    result.outcome = kind;
    result.error = std::move(error);
    return result;
  }
  static DailyCopyResult failed(const Failure& f) { return outcome(CopyOutcome::Failed, f.text); }

  bool stopped() const { return options_.stop && options_.stop->load(); }

  std::optional<Failure> openBackupFolder() {
    switch (kindOf(backup_)) {
      case Kind::Folder: break;
      case Kind::Missing:
        if (!io::canWrite(backup_)) {
          errno = EACCES;
          return failure("create folder", backup_);
        }
        if (Failure f; !io::makeNewFolder(backup_, &f.text) && errno != EEXIST) return f;
        if (kindOf(backup_) != Kind::Folder) {
          errno = ENOTDIR;
          return failure("open folder", backup_);
        }
        break;
      default:
        // A link would take the copies, and the removal of old ones, somewhere else.
        errno = ENOTDIR;
        return failure("open folder", backup_);
    }
    if (!io::canWrite(backup_)) {
      errno = EACCES;
      return failure("write into", backup_);
    }
    return std::nullopt;
  }

  // The lock file is never replaced or removed, so whoever opens it locks the same file.
  // busy: another holds it.
  std::optional<Failure> takeLock(io::File& lock, bool& busy) {
    const std::string path = backup_ + "/" + std::string(kLockFile);
    Failure f;
    lock = io::openRegular(path, io::Access::ReadWrite, true, &f.text);
    if (!lock) return f;
    if (lock.tryLock(io::LockKind::Exclusive, 0, 0)) return std::nullopt;
    if (errno != EAGAIN) return failure("lock", path);
    busy = true;
    return std::nullopt;
  }

  std::optional<Failure> copyAll() {
    // What an earlier copy cut short by a kill left behind.
    if (Failure f; !io::removeTree(work_, &f.text) || !io::makeNewFolder(work_, &f.text)) return f;
    made_ = true;

    for (const std::string& name : io::namesIn(folder_)) {
      if (stopped()) return std::nullopt;
      const std::string source = folder_ + "/" + name;
      // The files the program itself opens under these names, links followed; a pipe
      // or a folder under such a name is nothing the program could use.
      if (io::examineFollowing(source).kind != Kind::File) continue;
      std::optional<Failure> f;
      if (const int size = recordSizeOf(name)) {
        f = copyArchive(name, size);
      } else if (name == kSettingsFile || name == kPasswordFile) {
        f = copyFile(source, work_ + "/" + name, earlierCopyOf(name));
      } else {
        continue;
      }
      if (f) return f;
      done(name);
    }
    if (auto f = copyAttachments()) return f;
    return flushFolder(work_);
  }

  static int recordSizeOf(const std::string& name) {
    if (name == kVeicoliFile) return veicoloLayout().size();
    if (name == kDelegheFile) return delegaLayout().size();
    const std::size_t ext = kCertificatiExtension.size();
    if (name.size() == 4 + ext && isDigits(std::string_view(name).substr(0, 4)) &&
        std::string_view(name).substr(4) == kCertificatiExtension)
      return certificatoLayout().size();
    return 0;
  }

  void done(std::string_view name) {
    if (options_.fileDone) options_.fileDone(name);
  }

  // The same file of the most recent earlier copy, or "" when there is none.
  std::string earlierCopyOf(const std::string& name) const {
    return previous_.empty() ? std::string() : previous_ + "/" + name;
  }

  // The archive as it is when its copy starts: its cards then, whole, each part read
  // under a shared lock on its cards. The append lock is held only while the size is
  // taken, so a save on another workstation waits for one part at most, never for the
  // copy of the whole archive; a card appended meanwhile belongs to tomorrow's copy.
  std::optional<Failure> copyArchive(const std::string& name, int recordSize) {
    const std::string source = folder_ + "/" + name;
    const std::string target = work_ + "/" + name;
    io::File from;
    std::int64_t size = 0;
    if (auto f = openSource(source, from, size)) return f;
    if (!from.lock(io::LockKind::Shared, kAppendLockByte, 1)) return failure("lock appends of", source);
    size = from.size();
    from.unlock(kAppendLockByte, 1);
    if (size < 0) return failure("examine", source);
    const std::int64_t part = std::max<std::int64_t>(1, kPartBytes / recordSize) * recordSize;
    return linkOrCopy(from, source, target, earlierCopyOf(name), size, part);
  }

  // A whole file (settings, password, attachment): each is replaced by rename, never
  // written in place by the program, so what is opened is one whole version of it.
  std::optional<Failure> copyFile(const std::string& source, const std::string& target, const std::string& earlier) {
    io::File from;
    std::int64_t size = 0;
    if (auto f = openSource(source, from, size)) return f;
    return linkOrCopy(from, source, target, earlier, size, 0);
  }

  // Links are made only between copies: target becomes another name of the earlier
  // copy's file when that holds the same bytes, and a copy of its own otherwise (a
  // clone, where the file system can give one). A link to the live file would be no
  // copy at all: other programs write the files they open in place.
  std::optional<Failure> linkOrCopy(io::File& from, const std::string& source, const std::string& target,
                                    const std::string& earlier, std::int64_t size, std::int64_t part) {
    if (!earlier.empty()) {
      bool same = false;
      if (auto f = sameBytes(from, source, earlier, size, part, same)) return f;
      // Where links are refused, a copy after all.
      if (same && io::hardLink(earlier, target)) return std::nullopt;
    }
    return copyBytes(from, source, target, size, part);
  }

  // Whether the file at earlier holds exactly the size bytes of the open source, and is
  // another file than the source (a copy made in the days of links to live files may
  // still be one). part 0: no card locks (no archive), the file compared in blocks.
  std::optional<Failure> sameBytes(io::File& from, const std::string& source, const std::string& earlier,
                                   std::int64_t size, std::int64_t part, bool& same) {
    same = false;
    io::File other;
    std::int64_t otherSize = 0;
    const io::Entry entry = io::examine(earlier);
    if (entry.kind != Kind::File || entry.identity == from.identity() || openSource(earlier, other, otherSize) ||
        otherSize != size)
      return std::nullopt;
    const std::int64_t step = part > 0 ? part : kPartBytes;
    std::vector<char> ours(static_cast<std::size_t>(std::min(step, std::max<std::int64_t>(size, 1))));
    std::vector<char> theirs(ours.size());
    for (std::int64_t at = 0; at < size; at += step) {
      if (stopped()) return std::nullopt;
      const std::int64_t n = std::min(step, size - at);
      if (part > 0 && !from.lock(io::LockKind::Shared, at, n)) return failure("lock cards of", source);
      const bool read = readAll(from, ours.data(), n, at);
      if (part > 0) from.unlock(at, n);
      if (!read) return failure("read", source);
      // The earlier copy unreadable: a fresh copy does better than a link to it.
      if (!readAll(other, theirs.data(), n, at)) return std::nullopt;
      if (std::memcmp(ours.data(), theirs.data(), static_cast<std::size_t>(n)) != 0) return std::nullopt;
    }
    same = true;
    return std::nullopt;
  }

  static bool readAll(const io::File& file, char* buffer, std::int64_t n, std::int64_t at) {
    const std::int64_t got = file.readUpToAt(buffer, static_cast<std::size_t>(n), at);
    if (got == n) return true;
    if (got >= 0) errno = EIO;  // cut short under the lock: not the file it was
    return false;
  }

  // Copies the first size bytes of the open source to a new file target, part by part,
  // each part under a shared lock on its cards (part 0 means no locks: no archive).
  std::optional<Failure> copyBytes(io::File& from, const std::string& source, const std::string& target,
                                   std::int64_t size, std::int64_t part) {
    Failure created;
    io::File to = io::createNewFile(target, &created.text);
    if (!to) return created;
    const std::int64_t step = part > 0 ? part : kPartBytes;
    std::vector<char> buffer;
    for (std::int64_t at = 0; at < size; at += step) {
      if (stopped()) return std::nullopt;
      const std::int64_t n = std::min(step, size - at);
      if (part > 0 && !from.lock(io::LockKind::Shared, at, n)) return failure("lock cards of", source);
      const std::optional<Failure> f = copyPart(from, source, to, target, at, n, buffer);
      if (part > 0) from.unlock(at, n);
      if (f) return f;
    }
    if (stopped()) return std::nullopt;
    if (!to.flush()) return failure("flush", target);
    if (!to.close()) return failure("close", target);
    return std::nullopt;
  }

  // The kernel copies between files without the bytes passing through here; where it
  // cannot (some file systems, another disk), they are read and written.
  static std::optional<Failure> copyPart(const io::File& from, const std::string& source, io::File& to,
                                         const std::string& target, std::int64_t at, std::int64_t n,
                                         std::vector<char>& buffer) {
    std::int64_t done = 0;
    while (done < n) {
      const std::int64_t put = from.copyRangeTo(to, at + done, n - done);
      if (put > 0) {
        done += put;
        continue;
      }
      if (put == 0) {
        errno = EIO;
        return failure("read", source);
      }
      if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
        return failure(io::diskFull() ? "write" : "copy", target);
      break;
    }
    if (done == n) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(n - done));
    if (!readAll(from, buffer.data(), n - done, at + done)) return failure("read", source);
    if (!to.writeAllAt(buffer.data(), static_cast<std::size_t>(n - done), at + done)) return failure("write", target);
    return std::nullopt;
  }

  std::optional<Failure> copyAttachments() {
    const std::string source = folder_ + "/" + std::string(kAttachmentFolder);
    if (kindOf(source) != Kind::Folder) return std::nullopt;
    const std::string target = work_ + "/" + std::string(kAttachmentFolder);
    if (Failure f; !io::makeNewFolder(target, &f.text)) return f;
    for (const std::string& name : io::namesIn(source)) {
      if (stopped()) return std::nullopt;
      const std::string from = source + "/" + name;
      // Only the attachments themselves: a link or a folder someone put there is no
      // attachment of a card.
      if (kindOf(from) != Kind::File) continue;
      const std::string to = target + "/" + name;
      if (auto f = copyFile(from, to, earlierCopyOf(std::string(kAttachmentFolder) + "/" + name))) return f;
      done(std::string(kAttachmentFolder) + "/" + name);
    }
    return flushFolder(target);
  }

  void discardWork() {
    if (made_) io::removeTree(work_);
  }

  // Keeps the most recent daily copies up to today, today's among them; other names in
  // Backup/ are not ours to remove. A folder dated after today is no older copy: with
  // the clock behind (or once ahead), counting it would throw away real days, the day's
  // own copy first of all.
  std::string removeOldCopies() {
    std::string problems;
    const std::string today = dailyCopyName(today_);
    std::vector<std::string> copies;
    for (const std::string& name : dailyCopies(backup_))
      if (name <= today) copies.push_back(name);
    for (std::size_t i = kKeptDailyCopies; i < copies.size(); ++i) {
      if (copies[i] == today) continue;
      std::string cause;
      if (!io::removeTree(backup_ + "/" + copies[i], &cause)) problems += (problems.empty() ? "" : "; ") + cause;
    }
    return problems;
  }

  std::optional<std::chrono::year_month_day> newestFutureCopy() const {
    const std::vector<std::string> copies = dailyCopies(backup_);
    if (copies.empty() || copies.front() <= dailyCopyName(today_)) return std::nullopt;
    const std::string_view name = copies.front();
    return std::chrono::year_month_day{std::chrono::year{number(name.substr(0, 4))},
                                       std::chrono::month{static_cast<unsigned>(number(name.substr(5, 2)))},
                                       std::chrono::day{static_cast<unsigned>(number(name.substr(8, 2)))}};
  }

  std::string folder_;
  std::chrono::year_month_day today_;
  const DailyCopyOptions& options_;
  std::string backup_, dated_, work_, previous_;
  bool made_ = false;
};

}  // namespace

std::string dailyCopyName(std::chrono::year_month_day day) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d-%02u-%02u", static_cast<int>(day.year()) % 10000,
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return name;
}

DailyCopyResult makeDailyCopy(const std::string& folder, std::chrono::year_month_day today,
                              const DailyCopyOptions& options) {
  return DailyCopy(folder, today, options).run();
}

bool firstWarningToday(const std::string& memory, std::chrono::year_month_day today) {
  const std::string day = dailyCopyName(today);
  std::string remembered;
  if (io::readWholeFile(memory, remembered) && remembered == day) return false;
  io::writeFileAtomically(memory, day);
  return true;
}

}  // namespace carvetra
