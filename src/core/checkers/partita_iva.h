#pragma once
// The partita IVA of a business: 11 digits, the last a check digit; digits 8 to 10
// name the provincial VAT office that issued the number.
#include <span>
#include <string_view>

#include "core/checkers/check_result.h"

namespace carvetra {

struct UfficioIva {
  std::string_view code;  // three digits
  std::string_view name;  // as the message shows it
};

// The 104 offices the check knows.
std::span<const UfficioIva> ufficiIva();

// The office of a three-digit code, or an empty text when the code is not in the table.
std::string_view ufficioIva(std::string_view code);

// The check digit of the first ten digits (Luhn scheme).
int partitaIvaCheckDigit(std::string_view firstTen);

// Judges the text of the check window's field: its length, its digits and its check
// digit; a right number is reported with the office that issued it.
CheckResult checkPartitaIva(std::string_view fieldText);

}  // namespace carvetra
