#pragma once
// Character-level helpers for the checks, which receive UTF-8 text: lengths are
// counted in characters, as the user sees them, not in bytes.
#include <cstddef>
#include <string_view>

namespace carvetra::checkers {

inline bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8)
    if (!isContinuationByte(c)) ++count;
  return count;
}

// The first `count` characters of the text.
inline std::string_view firstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (isContinuationByte(utf8[i])) continue;
    if (seen == count) return utf8.substr(0, i);
    ++seen;
  }
  return utf8;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace carvetra::checkers
