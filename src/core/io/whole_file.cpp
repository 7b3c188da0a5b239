#include "core/io/whole_file.h"

#include <cerrno>
#include <vector>

namespace carvetra::io {

namespace {

// Beyond any file a disk can hold, and within the offsets that NFS, SMB and Windows'
// LockFileEx all accept.
constexpr std::int64_t kFarByte = std::int64_t{1} << 62;

// What may stand under a name the program is about to replace: nothing, a regular file,
// or a link (which the rename replaces). A pipe, socket, device or folder is refused.
bool replaceable(const std::string& path, std::string* error) {
  const Kind kind = examine(path).kind;
  if (kind == Kind::Missing || kind == Kind::File || kind == Kind::Link) return true;
  errno = kind == Kind::Folder ? EISDIR : EINVAL;
  return fail(error, "replace (not a regular file)", path);
}

}  // namespace

bool copyAll(const File& from, File& to) {
  std::vector<char> buf(1 << 20);
  for (std::int64_t at = 0;;) {
    const std::int64_t got = from.readUpToAt(buf.data(), buf.size(), at);
    if (got < 0) return false;
    if (got == 0) return true;
    if (!to.writeAll(buf.data(), static_cast<std::size_t>(got))) return false;
    at += got;
  }
}

bool writeFileAtomically(const std::string& path, const std::function<bool(File&)>& fill, std::string* error) {
  if (!replaceable(path, error)) return false;
  // A link is replaced whatever its target allows; a read-only regular file is not.
  const bool regular = examine(path).kind == Kind::File;
  if (!canWrite(regular ? path : folderOf(path)) || !canWrite(folderOf(path))) {
    errno = EACCES;
    return fail(error, "write", path);
  }
  return replaceFile(path, true, fill, error);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  return writeFileAtomically(
      path, [bytes](File& f) { return f.writeAll(bytes.data(), bytes.size()); }, error);
}

bool copyFileAtomically(const std::string& source, const std::string& target, std::string* error) {
  if (!replaceable(target, error)) return false;
  // The copy is a new file in the folder that takes target's name: the folder must
  // take it, whatever the bits of an earlier target.
  if (!canWrite(folderOf(target))) {
    errno = EACCES;
    return fail(error, "copy to", target);
  }
  const File from = openRegular(source, Access::Read, false, error);
  if (!from) return false;
  // The usual permissions of a new file rather than the source's: a scan copied from a
  // read-only disc must stay replaceable in the attachment folder.
  return replaceFile(
      target, false, [&from](File& to) { return copyAll(from, to); }, error);
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string* error) {
  bytes.clear();
  const File file = openRegular(path, Access::Read, false, error);
  if (!file) return false;
  char buf[65536];
  for (;;) {
    const std::int64_t got = file.readUpToAt(buf, sizeof buf, static_cast<std::int64_t>(bytes.size()));
    if (got < 0) return fail(error, "read", path);
    if (got == 0) return true;
    bytes.append(buf, static_cast<std::size_t>(got));
  }
}

File lockReplacedFile(const std::string& path, std::string* error) {
  for (;;) {
    // Never waits on a pipe planted under the name, and creates a missing file only by
    // its own name, never through a dangling link.
    File file = openRegular(path, Access::ReadWrite, true, error);
    if (!file) return {};
    if (!file.lock(LockKind::Exclusive, kFarByte, 1)) {
      fail(error, "lock", path);
      return {};
    }
    // The holder before us may have put a new file in its place: that is the one to lock.
    const Entry named = examineFollowing(path);
    if (named.kind == Kind::File && named.identity == file.identity()) return file;
  }
}

}  // namespace carvetra::io
