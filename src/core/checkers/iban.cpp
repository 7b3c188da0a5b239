#include "core/checkers/iban.h"

#include <string>

#include "core/checkers/characters.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

constexpr std::size_t kLength = 27;

const char* const kLengthMessage = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const char* const kValidMessage = "L'IBAN digitato \xC3\xA8 VALIDO.";
const char* const kInvalidMessage = "Attenzione: l'IBAN digitato \xC3\xA8 ERRATO!";

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

int ibanCheckValue(std::string_view text) {
  std::string iban = asciiUpper(withoutBlanks(text));
  // Only a leading "IBAN" is a label pasted with the number; the same four letters
  // further on belong to the account number and must stay.
  if (iban.starts_with("IBAN")) iban.erase(0, 4);
  if (iban.size() > 4) iban = iban.substr(4) + iban.substr(0, 4);
  if (iban.empty()) return 0;
  // Letters stand for 10 to 35; the remainder is carried digit by digit, which gives
  // the remainder of the whole number without ever holding it.
  int remainder = 0;
  for (char c : iban) {
    if (checkers::isDigit(c)) {
      remainder = (remainder * 10 + (c - '0')) % 97;
    } else if (c >= 'A' && c <= 'Z') {
      remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
    } else {
      return 0;
    }
  }
  return remainder;
}

CheckResult checkIban(std::string_view fieldText) {
  const std::string_view iban = trimmed(fieldText);
  if (checkers::characterCount(iban) != kLength) return {CheckOutcome::Incomplete, kLengthMessage};
  if (ibanCheckValue(iban) == 1) return {CheckOutcome::Valid, kValidMessage};
  return {CheckOutcome::Invalid, kInvalidMessage};
}

}  // namespace carvetra
