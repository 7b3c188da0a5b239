#include "core/editors/attachment_copy.h"

#include <cerrno>
#include <vector>

#include "core/io/end_signals.h"
#include "core/io/file.h"

namespace carvetra {

bool prepareAttachmentFolder(const std::string& folder, std::string* error) {
  if (!io::canWrite(folder)) {
    errno = EACCES;
    return io::fail(error, "create folder", folder);
  }
  return io::makeFolder(folder, error);
}

AttachmentTarget attachmentTarget(const std::string& source, const std::string& target) {
  const io::Entry there = io::examine(target);
  switch (there.kind) {
    case io::Kind::Missing: return AttachmentTarget::Free;
    case io::Kind::File:
    case io::Kind::Link: break;
    default: return AttachmentTarget::Other;
  }
  const io::Entry chosen = io::examineFollowing(source);
  const io::Entry named = io::examineFollowing(target);
  if (chosen.kind == io::Kind::File && named.kind == io::Kind::File && chosen.identity == named.identity)
    return AttachmentTarget::SameFile;
  return AttachmentTarget::Taken;
}

std::int64_t attachmentSize(const std::string& source) {
  const io::Entry entry = io::examineFollowing(source);
  return entry.kind == io::Kind::File ? entry.size : -1;
}

CopyEnd copyAttachment(const std::string& source, const std::string& target,
                       const std::function<bool(std::int64_t done, std::int64_t total)>& progress, std::string* error) {
  if (attachmentTarget(source, target) == AttachmentTarget::Other) {
    errno = EISDIR;
    io::fail(error, "replace (not a regular file)", target);
    return CopyEnd::Failed;
  }
  if (!io::canWrite(io::folderOf(target))) {
    errno = EACCES;
    io::fail(error, "copy to", target);
    return CopyEnd::Failed;
  }
  const io::File from = io::openRegular(source, io::Access::Read, false, error);
  if (!from) return CopyEnd::Failed;
  const std::int64_t total = from.size();
  bool stopped = false;
  std::string cause;
  const auto copyAll = [&](io::File& to) {
    std::vector<char> buf(1 << 20);
    std::int64_t done = 0;
    for (;;) {
      const std::int64_t got = from.readUpToAt(buf.data(), buf.size(), done);
      if (got < 0) return io::fail(&cause, "read", source);
      if (got == 0) return true;
      if (!to.writeAll(buf.data(), static_cast<std::size_t>(got))) return io::fail(&cause, "write", target);
      done += got;
      // The session ending (io/end_signals.h) stops the copy as the user would.
      if (io::endRequested() || (progress && !progress(done, total))) {
        stopped = true;
        return false;
      }
    }
  };
  // The usual permissions of a new file rather than the source's: a scan copied from a
  // read-only disc must stay replaceable in the attachment folder.
  if (io::replaceFile(target, false, copyAll, error)) return CopyEnd::Copied;
  if (stopped) return CopyEnd::Stopped;
  // The cause of a failed read or write names the file and the system's reason.
  if (!cause.empty() && error) *error = cause;
  return CopyEnd::Failed;
}

}  // namespace carvetra
