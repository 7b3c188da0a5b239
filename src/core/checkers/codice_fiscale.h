#pragma once
// The codice fiscale of a natural person: 16 characters whose last one is a check
// letter computed from the first fifteen.
#include <optional>
#include <string_view>

#include "core/checkers/check_result.h"

namespace carvetra {

// The check letter of the first fifteen characters (already upper-cased), or none when
// one of them has no value in the odd and even tables.
std::optional<char> codiceFiscaleCheckLetter(std::string_view first15);

// Judges the text of the check window's field: its length, then its check letter.
CheckResult checkCodiceFiscale(std::string_view fieldText);

// A codice fiscale field may hold a company's partita IVA instead: a text of digits
// only, which is then checked as such.
bool holdsPartitaIva(std::string_view trimmedText);

}  // namespace carvetra
