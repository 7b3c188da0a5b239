/*
 * Converts between UTF-8 and Windows-1252, and trims and ASCII-folds byte strings. A 32-entry
 * table covers bytes 80 to 9F: cp1252ToUnicode reads it from byte to code point, unicodeToCp1252
 * searches it the other way, and decodeUtf8 and appendUtf8 handle the UTF-8 side.
 */
#include "core/text/text.h"

#include <array>

namespace carvetra {

namespace {

// Bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns the byte, or -1 when the code page has none; outside the two ranges that map to
// themselves, table index i stands for byte 0x80 + i.
int unicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

// Three bytes suffice: its only caller passes values from cp1252ToUnicode, which never exceed 16
// bits. Byte E9 gives C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 character at text[i], advancing i; -1 for a malformed sequence.
// A character written in more bytes than it needs is malformed too: read as its code,
// "C0 AF" would be a "/" that no check for "/" had seen.
long decodeUtf8(std::string_view text, std::size_t& i) {
  // i moves past at least this byte even on failure, so the callers' loops always advance.
  const auto b0 = static_cast<unsigned char>(text[i++]);
  if (b0 < 0x80) return b0;
  int extra;
  char32_t cp;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else
    return -1;
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size()) return -1;
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80 and so
  // returned.
  if (cp < kSmallest[extra]) return -1;
  return static_cast<long>(cp);
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

// Each input character yields one output byte, so the output is never longer than the input and
// the reserve covers it.
std::string toCp1252(std::string_view utf8, char substitute) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const long cp = decodeUtf8(utf8, i);
    const int b = cp < 0 ? -1 : unicodeToCp1252(static_cast<char32_t>(cp));
    out += b < 0 ? substitute : static_cast<char>(b);
  }
  return out;
}

bool holdsInCp1252(char32_t cp) { return unicodeToCp1252(cp) >= 0; }

bool fitsCp1252(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const long cp = decodeUtf8(utf8, i);
    if (cp < 0 || !holdsInCp1252(static_cast<char32_t>(cp))) return false;
  }
  return true;
}

std::string fromCp1252(std::string_view cp1252) {
  std::string out;
  // Only a first capacity: bytes from 80 up take two or three UTF-8 bytes, and the string grows
  // past it when needed.
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// Bytes up to 32 include tab, CR, LF and NUL; a text of such bytes only comes back empty.
std::string_view trimmed(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return text.substr(b, e - b);
}

std::string trim(std::string_view text) { return std::string(trimmed(text)); }

std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace carvetra
