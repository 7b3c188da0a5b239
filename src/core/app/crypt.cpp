/*
 * Each byte is XORed with the high byte of a 16-bit key and written as two hex digits. The key
 * then advances from the scrambled byte, so unscrambling, which has that byte in the hex, replays
 * the same key sequence.
 */
#include "core/app/crypt.h"

#include <cstdint>

#include "core/text/text.h"

namespace carvetra {

namespace {

constexpr std::uint16_t kStartKey = 38216;
constexpr std::uint16_t kMultiplier = 43871;
constexpr std::uint16_t kIncrement = 36583;

// Unsigned 32-bit arithmetic: promoted to int, the product would overflow.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled) {
  const std::uint32_t sum = static_cast<std::uint32_t>(scrambled) + key;
  return static_cast<std::uint16_t>(sum * kMultiplier + kIncrement);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string scramblePassword(std::string_view plainBytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(plainBytes.size() * 2);
  std::uint16_t key = kStartKey;
  for (char ch : plainBytes) {
    // The result fits one byte, since the key's high byte is at most 0xFF.
    const auto c = static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) ^ (key >> 8));
    hex += kHex[c >> 4];
    hex += kHex[c & 0x0F];
    key = nextKey(key, c);
  }
  return hex;
}

std::optional<std::string> unscramblePassword(std::string_view hex) {
  std::string plain;
  plain.reserve(hex.size() / 2);
  std::uint16_t key = kStartKey;
  // Stopping at i + 1 < size drops a lone last digit: "41A" decodes only "41".
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]);
    const int lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // hi * 16 + lo is at most 255, so the cast loses nothing.
    const auto c = static_cast<std::uint8_t>(hi * 16 + lo);
    plain += static_cast<char>(c ^ (key >> 8));
    key = nextKey(key, c);
  }
  return plain;
}

// Conversion to single bytes comes first, so upper-casing and trimming work on Windows-1252 bytes.
std::string normalisedPassword(std::string_view utf8Typed) { return trim(asciiUpper(toCp1252(utf8Typed))); }

}  // namespace carvetra
