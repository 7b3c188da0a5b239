#include "core/editors/attachment_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/io/end_signals.h"
#include "core/io/posix_file.h"

namespace carvetra {

namespace fs = std::filesystem;

bool prepareAttachmentFolder(const std::string& folder, std::string* error) {
  if (!canWrite(folder)) {
    errno = EACCES;
    return io::fail(error, "create folder", folder);
  }
  return io::makeFolder(folder, error);
}

AttachmentTarget attachmentTarget(const std::string& source, const std::string& target) {
  std::error_code ec;
  const fs::file_type there = fs::symlink_status(target, ec).type();
  if (there == fs::file_type::not_found) return AttachmentTarget::Free;
  if (there != fs::file_type::regular && there != fs::file_type::symlink) return AttachmentTarget::Other;
  if (fs::equivalent(source, target, ec)) return AttachmentTarget::SameFile;
  return AttachmentTarget::Taken;
}

std::int64_t attachmentSize(const std::string& source) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(source, ec);
  return ec ? -1 : static_cast<std::int64_t>(size);
}

CopyEnd copyAttachment(const std::string& source, const std::string& target,
                       const std::function<bool(std::int64_t done, std::int64_t total)>& progress,
                       std::string* error) {
  if (attachmentTarget(source, target) == AttachmentTarget::Other) {
    errno = EISDIR;
    io::fail(error, "replace (not a regular file)", target);
    return CopyEnd::Failed;
  }
  if (!canWrite(io::folderOf(target))) {
    errno = EACCES;
    io::fail(error, "copy to", target);
    return CopyEnd::Failed;
  }
  const int from = io::openRegular(source, O_RDONLY, false, error);
  if (from < 0) return CopyEnd::Failed;
  const std::int64_t total = attachmentSize(source);
  bool stopped = false;
  std::string cause;
  const auto copyAll = [&](int to) {
    std::vector<char> buf(1 << 20);
    std::int64_t done = 0;
    for (;;) {
      const std::int64_t got = io::readUpTo(from, buf.data(), buf.size());
      if (got < 0) return io::fail(&cause, "read", source);
      if (got == 0) return true;
      if (!io::writeAll(to, buf.data(), static_cast<std::size_t>(got))) return io::fail(&cause, "write", target);
      done += got;
      // The session ending (io/end_signals.h) stops the copy as the user would.
      if (io::endRequested() || (progress && !progress(done, total))) {
        stopped = true;
        return false;
      }
    }
  };
  // The usual mode of a new file rather than the source's: a scan copied from a
  // read-only disc must stay replaceable in the attachment folder.
  const bool copied = io::replaceFile(target, io::newFileMode(), copyAll, error);
  ::close(from);
  if (copied) return CopyEnd::Copied;
  if (stopped) return CopyEnd::Stopped;
  // The cause of a failed read or write names the file and the system's reason.
  if (!cause.empty() && error) *error = cause;
  return CopyEnd::Failed;
}

}  // namespace carvetra
