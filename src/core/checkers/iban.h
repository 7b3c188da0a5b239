#pragma once
// The IBAN of a bank account: country code, two check digits and the national account
// number; 27 characters for an Italian account.
#include <string_view>

#include "core/checkers/check_result.h"

namespace carvetra {

// The remainder modulo 97 of the rearranged number (ISO 13616): 1 for a right IBAN,
// 0 when the text holds a character that is neither a blank, a digit nor a letter.
// Blanks are ignored and an "IBAN" written before the number is not part of it.
int ibanCheckValue(std::string_view text);

// Judges the text of the check window's field: its length, then its check value.
CheckResult checkIban(std::string_view fieldText);

}  // namespace carvetra
