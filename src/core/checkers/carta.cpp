#include "core/checkers/carta.h"

#include <string>

#include "core/checkers/characters.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

// Separators and anything after the 20th character are not part of the number.
constexpr std::size_t kExamined = 20;

const char* const kEmptyMessage =
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
const char* const kInvalidMessage =
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \xC3\xA8 quindi possibile fornire informazioni relative al tipo di carta di credito.";

std::string examinedDigits(std::string_view fieldText) {
  std::string digits;
  for (char c : checkers::firstCharacters(fieldText, kExamined))
    if (checkers::isDigit(c)) digits += c;
  return digits;
}

}  // namespace

int cartaCheckValue(std::string_view fieldText) {
  const std::string digits = examinedDigits(fieldText);
  if (digits.empty()) return 0;
  // Every other digit is doubled, starting with the one next to the check digit.
  int sum = 0;
  bool doubled = true;
  for (std::size_t i = digits.size() - 1; i-- > 0;) {
    int value = digits[i] - '0';
    if (doubled) value = value * 2 > 9 ? value * 2 - 9 : value * 2;
    sum += value;
    doubled = !doubled;
  }
  const int expected = (10 - sum % 10) % 10;
  if (digits.back() - '0' != expected) return 0;
  return digits.front() - '0' - 2;
}

std::string_view cartaType(std::string_view trimmedText, int checkValue) {
  switch (checkValue) {
    case 2: return "Visa";
    case 3: return "MasterCard";
    case 4: return "Discover";
    case 1: break;
    default: return {};
  }
  const std::string_view prefix = trimmedText.substr(0, 2);
  if (prefix == "30" || prefix == "36" || prefix == "38") return "Diner's Club / Carte Blanche";
  if (prefix == "34" || prefix == "37") return "American Express";
  if (prefix == "31" || prefix == "33" || prefix == "35") return "JCB";
  return {};
}

CheckResult checkCarta(std::string_view fieldText) {
  const std::string_view number = trimmed(fieldText);
  if (number.empty()) return {CheckOutcome::Incomplete, kEmptyMessage};
  // A number that passes the test but whose kind cannot be named (beginning with 0, 1,
  // 2, 7, 8, 9, or with 32 or 39) is not a card number the user can rely on.
  const std::string_view type = cartaType(number, cartaCheckValue(fieldText));
  if (type.empty()) return {CheckOutcome::Invalid, kInvalidMessage};
  std::string message = "Il numero di carta di credito ";
  message += number;
  message += " risulta valido.\r\n\r\nLa carta di credito \xC3\xA8 del tipo ";
  message += type;
  message += '.';
  return {CheckOutcome::Valid, message};
}

}  // namespace carvetra
