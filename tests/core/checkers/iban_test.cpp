#include "core/checkers/iban.h"

#include <gtest/gtest.h>

#include <string>

namespace carvetra {
namespace {

const std::string kLength = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const std::string kValid = "L'IBAN digitato \xC3\xA8 VALIDO.";
const std::string kWrong = "Attenzione: l'IBAN digitato \xC3\xA8 ERRATO!";

TEST(Iban, JudgesLengthThenCheckDigits) {
  struct Case {
    const char* text;
    CheckOutcome outcome;
    const std::string& message;
  } cases[] = {
      {"IT60X0542811101000000123456", CheckOutcome::Valid, kValid},
      {"it60x0542811101000000123456", CheckOutcome::Valid, kValid},
      {"  IT60X0542811101000000123456  ", CheckOutcome::Valid, kValid},  // trimmed before counting
      {"IT60X0542811101000000124356", CheckOutcome::Invalid, kWrong},    // two adjacent digits swapped
      {"IT61X0542811101000000123456", CheckOutcome::Invalid, kWrong},
      {"IT60X0542811101000000123-56", CheckOutcome::Invalid, kWrong},  // punctuation
      {"IT60X0542811101000000123.56", CheckOutcome::Invalid, kWrong},
      {"IT60X054281110100000012345\xC3\xA8", CheckOutcome::Invalid, kWrong},
      // Foreign IBANs padded with inner blanks to 27 characters.
      {"GB82 WEST 1234 5698 7654 32", CheckOutcome::Valid, kValid},
      {"DE89 3704 0044 0532 0130 00", CheckOutcome::Valid, kValid},
      // A label pasted with the number is not part of it...
      {"IBAN DE89370400440532013000", CheckOutcome::Valid, kValid},
      {"iban DE89370400440532013000", CheckOutcome::Valid, kValid},
      // ...but the same letters inside the account number are.
      {"IT47X054281110100IBAN123456", CheckOutcome::Valid, kValid},
      {"IT60X0542811101000000123456 ", CheckOutcome::Valid, kValid},
      {"IT60X054281110100000012345", CheckOutcome::Incomplete, kLength},    // 26
      {"IT60 X0542811101000000123456", CheckOutcome::Incomplete, kLength},  // inner blanks count
      {"", CheckOutcome::Incomplete, kLength},
      {"                           ", CheckOutcome::Incomplete, kLength},
  };
  for (const auto& c : cases) {
    const CheckResult r = checkIban(c.text);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
}

TEST(Iban, CheckValueIsTheRemainderOfTheRearrangedNumber) {
  EXPECT_EQ(ibanCheckValue("IT60X0542811101000000123456"), 1);
  EXPECT_EQ(ibanCheckValue("GB82WEST12345698765432"), 1);
  EXPECT_EQ(ibanCheckValue("GB82 WEST 1234 5698 7654 32"), 1);
  // "0001" moved to the end gives 1; "A" alone stands for 10; nothing left gives 0.
  EXPECT_EQ(ibanCheckValue("0001"), 1);
  EXPECT_EQ(ibanCheckValue("A"), 10);
  EXPECT_EQ(ibanCheckValue("   "), 0);
  EXPECT_EQ(ibanCheckValue("IBAN"), 0);
  EXPECT_EQ(ibanCheckValue("IT60X05428111010000001234!6"), 0);
  // A number far longer than any integer: 9999999999999999999999 0000 modulo 97.
  EXPECT_EQ(ibanCheckValue("00009999999999999999999999"), 22);
}

}  // namespace
}  // namespace carvetra
