#pragma once
// Text as the archives and the settings files keep it: single-byte Windows-1252 on
// disk, UTF-8 in the program.
#include <string>
#include <string_view>

namespace carvetra {

// UTF-8 to Windows-1252. A character that the code page cannot hold becomes the
// substitute, "?" unless another is asked for; so does a malformed UTF-8 sequence.
std::string toCp1252(std::string_view utf8, char substitute = '?');

// Whether Windows-1252 holds the character (a Unicode code point).
bool holdsInCp1252(char32_t cp);
// Whether Windows-1252 holds every character of a UTF-8 text, which must be well formed.
bool fitsCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. Every byte maps to one character; the five bytes the code
// page leaves undefined (81, 8D, 8F, 90, 9D) become the control characters of the same
// code, as Windows maps them.
std::string fromCp1252(std::string_view cp1252);

// Unicode code point of a Windows-1252 byte.
char32_t cp1252ToUnicode(unsigned char byte);

// Removes leading and trailing characters of code 32 and below.
std::string_view trimmed(std::string_view text);
std::string trim(std::string_view text);

// Case folding of the ASCII letters only: accented letters keep their case.
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

}  // namespace carvetra
