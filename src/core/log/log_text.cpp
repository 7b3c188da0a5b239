#include "core/log/log_text.h"

#include <cstdio>

namespace carvetra {

std::string escapeLogText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char code[8];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
      continue;
    }
    // Yields 0 past the end, so a sequence cut short at the tail never matches and its bytes are
    // copied one by one.
    const auto next = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    // C2 80..C2 9F: the C1 controls; E2 80 A8 and E2 80 A9: the line and paragraph
    // separators.
    if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
      std::snprintf(code, sizeof code, "\\u%04X", next(1));
      out += code;
      i += 1;
      continue;
    }
    if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
      // E2 80 A8 gives 0x2000 + 0xA8 - 0x80 = 0x2028.
      std::snprintf(code, sizeof code, "\\u%04X", 0x2000 + next(2) - 0x80);
      out += code;
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace carvetra
