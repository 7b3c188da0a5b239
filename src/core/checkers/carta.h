#pragma once
// Credit card numbers: the Luhn check digit and the kind of card named by the first
// digits.
#include <string_view>

#include "core/checkers/check_result.h"

namespace carvetra {

// 0 when the digits among the first 20 characters fail the Luhn test (or there are
// none); otherwise the first digit minus 2, so 1 to 4 stand for a number beginning
// with 3 to 6.
int cartaCheckValue(std::string_view fieldText);

// The kind of card of a number that passed the test, from its check value and the first
// two characters of the trimmed text; an empty text when no kind can be named.
std::string_view cartaType(std::string_view trimmedText, int checkValue);

// Judges the text of the check window's field: an empty field asks for the number;
// otherwise a number of a known kind is valid and anything else wrong.
CheckResult checkCarta(std::string_view fieldText);

}  // namespace carvetra
