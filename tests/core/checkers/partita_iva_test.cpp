/*
 * Tests the checker for an 11-digit number. checkPartitaIva first requires exactly 11 characters.
 * It then requires 11 digits whose last one equals partitaIvaCheckDigit of the first ten. Only
 * then does it look up the office named by digits 8 to 10 through ufficioIva in the ufficiIva
 * table. A right number whose code is not in the table is still Valid, with an empty office name
 * in the message.
 */
#include "core/checkers/partita_iva.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace carvetra {
namespace {

// Expected whenever the text is not exactly 11 characters, blanks included.
const std::string kLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
// Expected for any 11-character text that is not all digits or whose check digit is wrong.
const std::string kWrong =
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \xC3\xA8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.";

// Success message for one office; the tests pass an empty office for codes outside the table.
std::string valid(const std::string& office) {
  return "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
         "E' stato rilasciato dall'Ufficio IVA del Comune di " +
         office + ".";
}

// Worked: in "12345671205" digits 8 to 10 are 120, which the table names; "00000000000" passes the
// check digit with code 000, which it does not name.
TEST(PartitaIva, NamesTheOfficeOfARightNumber) {
  struct Case {
    const char* text;
    CheckOutcome outcome;
    std::string message;
  } cases[] = {
      {"12345670017", CheckOutcome::Valid, valid("Torino")},
      {"01234560405", CheckOutcome::Valid, valid("Forl\xC3\xAC")},
      {"98765430966", CheckOutcome::Valid, valid("Monza (Milano 2)")},
      {"11111111024", CheckOutcome::Valid, valid("Napoli 2")},
      {"12345671205", CheckOutcome::Valid, valid("Bologna 2")},  // 120
      {"12345671213", CheckOutcome::Valid, valid("Napoli 2")},   // 121
      // Codes outside the table: the number is right, the office has no name.
      {"00000000000", CheckOutcome::Valid, valid("")},  // 000
      {"12345671031", CheckOutcome::Valid, valid("")},  // 103
      {"12345671197", CheckOutcome::Valid, valid("")},  // 119
      {"12345671221", CheckOutcome::Valid, valid("")},  // 122
      {"12345679992", CheckOutcome::Valid, valid("")},  // 999
      {"12345678903", CheckOutcome::Valid, valid("")},  // 890
      {"12345670018", CheckOutcome::Invalid, kWrong},   // check digit off by one
      {"21345670017", CheckOutcome::Invalid, kWrong},   // two digits swapped
      {"1234567001A", CheckOutcome::Invalid, kWrong},
      {"1234567 017", CheckOutcome::Invalid, kWrong},
      {"1234567001\xC3\xA8", CheckOutcome::Invalid, kWrong},  // 11 characters, one of them accented
      {"1234567001", CheckOutcome::Incomplete, kLength},
      {"123456700170", CheckOutcome::Incomplete, kLength},
      {"", CheckOutcome::Incomplete, kLength},
      {" 1234567001", CheckOutcome::Invalid, kWrong},  // not trimmed: the blank is a character
  };
  for (const auto& c : cases) {
    const CheckResult r = checkPartitaIva(c.text);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
}

// Digits at positions 1, 3, 5, 7 and 9 add as they are; those at 2, 4, 6, 8 and 10 are doubled,
// and a double above 9 adds its two digits; the check digit brings the sum up to a multiple of 10.
// For "1234567890": 25 plus doubles 4, 8, 3, 7 and 0 is 47, so the check digit is 3.
TEST(PartitaIva, CheckDigitDoublesTheEvenPositions) {
  EXPECT_EQ(partitaIvaCheckDigit("0000000000"), 0);
  EXPECT_EQ(partitaIvaCheckDigit("1000000000"), 9);
  EXPECT_EQ(partitaIvaCheckDigit("0100000000"), 8);  // 1 doubled
  EXPECT_EQ(partitaIvaCheckDigit("0500000000"), 9);  // 10 adds 1 + 0
  EXPECT_EQ(partitaIvaCheckDigit("0900000000"), 1);  // 18 adds 1 + 8
  EXPECT_EQ(partitaIvaCheckDigit("1234567890"), 3);
}

// The table must hold every code from 001 to 102 plus two more, 104 entries with three-character
// codes and non-empty names; named spot-checks entries, including 120 and 121, which repeat the
// names of 101 and 102.
TEST(PartitaIva, OfficeTableHoldsOneHundredAndFourCodes) {
  const auto uffici = ufficiIva();
  ASSERT_EQ(uffici.size(), 104u);
  // A set of the codes: a repeated code would leave its size below 104.
  std::set<std::string_view> codes;
  for (const auto& u : uffici) {
    EXPECT_EQ(u.code.size(), 3u);
    EXPECT_FALSE(u.name.empty());
    codes.insert(u.code);
  }
  EXPECT_EQ(codes.size(), 104u);
  for (int n = 1; n <= 102; ++n) {
    char code[4];
    // Zero-pads to three digits, so 7 becomes "007" to match the table's codes.
    std::snprintf(code, sizeof code, "%03d", n);
    EXPECT_TRUE(codes.contains(code)) << code;
  }
  struct Named {
    const char* code;
    const char* name;
  } named[] = {{"001", "Torino"},
               {"026", "Treviso"},
               {"027", "Venezia"},
               {"052", "Siena"},
               {"053", "Grosseto"},
               {"066", "Aquila"},
               {"078", "Cosenza"},
               {"079", "Catanzaro"},
               {"097", "Prato (Firenze 2)"},
               {"099", "Chiavari (Genova 2)"},
               {"100", "Roma 2"},
               {"101", "Bologna 2"},
               {"102", "Napoli 2"},
               {"120", "Bologna 2"},
               {"121", "Napoli 2"},
               {"000", ""},
               {"103", ""},
               {"119", ""},
               {"122", ""},
               {"12", ""}};
  // ufficioIva gives an empty name for codes outside the table and, as "12" shows, for a
  // two-character code.
  for (const auto& n : named) EXPECT_EQ(ufficioIva(n.code), n.name) << n.code;
}

}  // namespace
}  // namespace carvetra
