#include "core/editors/attachment_name.h"

#include "core/settings/settings_keys.h"
#include "core/text/text.h"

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
  // No file name holds a NUL: the system would take only the part before it.
  if (isFolderName(bare) || bare.find('\0') != std::string_view::npos) return {};
  return std::string(bare);
}

std::string storableAttachmentName(std::string_view chosen) {
  // In the card's own code page first, so that the name is cut and trimmed as the card
  // will keep it.
  const std::string single = toCp1252(chosen, '_');
  std::string bare(trimmed(afterLastSeparator(trimmed(single))));
  // Control characters go too: a line break in a name would break the lines of the
  // lists and exports, and a Windows workstation cannot name a file with them.
  for (char& c : bare)
    if (static_cast<unsigned char>(c) < 32 || c == '\x7F') c = '_';
  return attachmentFileName(fromCp1252(trimmed(std::string_view(bare).substr(0, kAttachmentNameCapacity))));
}

std::string attachmentFolder(std::string_view programFolder) {
  return std::string(programFolder) + std::string(kAttachmentFolder);
}

std::string attachmentPath(std::string_view programFolder, std::string_view storedName) {
  const std::string bare = attachmentFileName(storedName);
  return bare.empty() ? std::string() : attachmentFolder(programFolder) + "/" + bare;
}

}  // namespace carvetra
