#include "core/checkers/codice_fiscale.h"

#include <array>

#include "core/checkers/characters.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

constexpr std::size_t kLength = 16;

// Values of "A" to "Z" at the odd positions (1, 3, ..., 15) and at the even ones;
// the digits "0" to "9" count like "A" to "J".
constexpr std::array<int, 26> kOdd = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                      20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// The value of a character, or -1 when the tables do not know it. The seven
// characters between "9" and "A" (":" to "@") count 0 wherever they stand.
int valueAt(char c, bool odd) {
  int index = -1;
  if (c >= 'A' && c <= 'Z') index = c - 'A';
  if (checkers::isDigit(c)) index = c - '0';
  if (c >= ':' && c <= '@') return 0;
  if (index < 0) return -1;
  return odd ? kOdd[static_cast<std::size_t>(index)] : index;
}

const char* const kLengthMessage = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const char* const kValidMessage = "Il codice fiscale digitato \xC3\xA8 VALIDO.";
const char* const kInvalidMessage = "Attenzione: il codice fiscale digitato \xC3\xA8 ERRATO.";

}  // namespace

std::optional<char> codiceFiscaleCheckLetter(std::string_view first15) {
  int sum = 0;
  for (std::size_t i = 0; i < first15.size(); ++i) {
    const int value = valueAt(first15[i], i % 2 == 0);
    if (value < 0) return std::nullopt;
    sum += value;
  }
  return static_cast<char>('A' + sum % 26);
}

CheckResult checkCodiceFiscale(std::string_view fieldText) {
  const std::string code = asciiUpper(fieldText);
  if (checkers::characterCount(code) != kLength) return {CheckOutcome::Incomplete, kLengthMessage};
  // A character outside the tables (a blank, a hyphen, an accented letter) cannot be
  // part of a right code: the code is wrong, not short.
  const auto letter = codiceFiscaleCheckLetter(std::string_view(code).substr(0, kLength - 1));
  if (code.size() == kLength && letter && *letter == code[kLength - 1]) return {CheckOutcome::Valid, kValidMessage};
  return {CheckOutcome::Invalid, kInvalidMessage};
}

bool holdsPartitaIva(std::string_view trimmedText) {
  if (trimmedText.empty()) return false;
  for (char c : trimmedText)
    if (!checkers::isDigit(c)) return false;
  return true;
}

}  // namespace carvetra
