#pragma once
// Scrambling of the access password as it is kept in the password file: two upper-case
// hexadecimal digits per character, the key advancing from each scrambled byte.
#include <optional>
#include <string>
#include <string_view>

namespace carvetra {

// Single-byte text (Windows-1252) in, hexadecimal text out.
std::string scramblePassword(std::string_view plainBytes);
// Hexadecimal text in (either letter case, an odd last digit ignored), single-byte text
// out; nothing when a pair of digits is not hexadecimal.
std::optional<std::string> unscramblePassword(std::string_view hex);

// What is scrambled and compared: the typed text in Windows-1252, "a" to "z" turned to
// capitals, then blanks and control characters removed at both ends.
std::string normalisedPassword(std::string_view utf8Typed);

// The password the program is delivered with.
inline constexpr std::string_view kDefaultPassword = "lanternablusud";

}  // namespace carvetra
