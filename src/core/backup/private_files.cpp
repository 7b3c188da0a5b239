#include "core/backup/private_files.h"

#include <algorithm>
#include <vector>

#include "core/archive/record.h"
#include "core/io/file.h"
#include "core/io/whole_file.h"
#include "core/settings/settings_keys.h"

namespace carvetra {

namespace {

bool isArchiveName(const std::string& name) {
  if (name == kVeicoliFile || name == kDelegheFile) return true;
  const std::size_t ext = kCertificatiExtension.size();
  return name.size() == 4 + ext &&
         std::all_of(name.begin(), name.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }) &&
         std::string_view(name).substr(4) == kCertificatiExtension;
}

// The bytes of the open file under a new file of the same name and permissions.
bool replaceWithCopy(const std::string& path, const io::File& from, std::string* error) {
  return io::replaceFile(
      path, true, [&from](io::File& to) { return io::copyAll(from, to); }, error);
}

bool makePrivate(const std::string& path, bool archive, std::string* error) {
  if (archive) {
    // Every card locked exclusive, and the append lock with them: no workstation reads
    // or writes a card of this file until it has its new name.
    io::File file = io::openRegular(path, io::Access::ReadWrite, false, error);
    if (!file) return false;
    if (!file.lock(io::LockKind::Exclusive, 0, 0)) return io::fail(error, "lock", path);
    return replaceWithCopy(path, file, error);
  }
  if (path.ends_with(kSettingsFile) || path.ends_with(kPasswordFile)) {
    const io::File lock = io::lockReplacedFile(path, error);
    if (!lock) return false;
    return replaceWithCopy(path, lock, error);
  }
  const io::File file = io::openRegular(path, io::Access::Read, false, error);
  if (!file) return false;
  return replaceWithCopy(path, file, error);
}

}  // namespace

PrivateFilesResult makeLiveFilesPrivate(const std::string& folder) {
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::vector<std::pair<std::string, bool>> live;
  for (const std::string& name : io::namesIn(base))
    if (isArchiveName(name))
      live.emplace_back(base + "/" + name, true);
    else if (name == kSettingsFile || name == kPasswordFile)
      live.emplace_back(base + "/" + name, false);
  const std::string attachments = base + "/" + std::string(kAttachmentFolder);
  if (io::examine(attachments).kind == io::Kind::Folder)
    for (const std::string& name : io::namesIn(attachments)) live.emplace_back(attachments + "/" + name, false);

  PrivateFilesResult result;
  for (const auto& [path, archive] : live) {
    // Only a regular file by its own name: a link is another matter, left alone.
    const io::Entry entry = io::examine(path);
    if (entry.kind != io::Kind::File || entry.links <= 1) continue;
    std::string cause;
    if (makePrivate(path, archive, &cause))
      result.made.push_back(path + " (" + std::to_string(entry.links) + " names)");
    else
      result.error += (result.error.empty() ? "" : "; ") + cause;
  }
  return result;
}

}  // namespace carvetra
