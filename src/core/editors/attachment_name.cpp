#include "core/editors/attachment_name.h"

#include "core/archive/settings.h"
#include "core/archive/text.h"

namespace carvetra {

namespace {

std::string_view afterLastSeparator(std::string_view name) {
  const std::size_t cut = name.find_last_of("/\\");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

bool isFolderName(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

std::string attachmentFileName(std::string_view storedName) {
  const std::string_view bare = trimmed(afterLastSeparator(trimmed(storedName)));
  return isFolderName(bare) ? std::string() : std::string(bare);
}

std::string storableAttachmentName(std::string_view chosen) {
  // In the card's own code page first, so that the name is cut and trimmed as the card
  // will keep it.
  const std::string single = toCp1252(chosen, '_');
  std::string_view bare = trimmed(afterLastSeparator(trimmed(single)));
  bare = trimmed(bare.substr(0, kAttachmentNameCapacity));
  return attachmentFileName(fromCp1252(bare));
}

std::string attachmentFolder(std::string_view programFolder) {
  return std::string(programFolder) + std::string(kAttachmentFolder);
}

std::string attachmentPath(std::string_view programFolder, std::string_view storedName) {
  const std::string bare = attachmentFileName(storedName);
  return bare.empty() ? std::string() : attachmentFolder(programFolder) + "/" + bare;
}

}  // namespace carvetra
