// Arbitrary bytes as the name of a chosen file and as an attachment name read from a
// card: the name kept is one the card stores whole and that stays inside the
// attachment folder, and a name read from a card never leads out of that folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/editors/attachment_name.h"
#include "core/text/text.h"

namespace {

bool isBareName(std::string_view name) {
  return name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carvetra;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string kept = storableAttachmentName(input);
  if (!kept.empty()) {
    if (!isBareName(kept) || !fitsCp1252(kept) || trim(kept) != kept) __builtin_trap();
    const std::string stored = toCp1252(kept);
    if (stored.size() > static_cast<std::size_t>(kAttachmentNameCapacity) || fromCp1252(stored) != kept)
      __builtin_trap();
    // Stored on the card and read back, the name is the same name.
    if (storableAttachmentName(kept) != kept || attachmentFileName(kept) != kept) __builtin_trap();
  }

  const std::string folder = "/cartella/";
  const std::string path = attachmentPath(folder, input);
  if (!path.empty()) {
    const std::string prefix = attachmentFolder(folder) + "/";
    if (path.compare(0, prefix.size(), prefix) != 0 || !isBareName(std::string_view(path).substr(prefix.size())) ||
        path.size() == prefix.size())
      __builtin_trap();
  }
  return 0;
}
