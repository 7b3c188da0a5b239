#include "core/checkers/codice_fiscale.h"

#include <gtest/gtest.h>

#include <string>

namespace carvetra {
namespace {

const std::string kLength = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const std::string kValid = "Il codice fiscale digitato \xC3\xA8 VALIDO.";
const std::string kWrong = "Attenzione: il codice fiscale digitato \xC3\xA8 ERRATO.";

TEST(CodiceFiscale, JudgesLengthThenCheckLetter) {
  struct Case {
    const char* text;
    CheckOutcome outcome;
    const std::string& message;
  } cases[] = {
      {"RSSMRA85T10A562S", CheckOutcome::Valid, kValid},
      {"BNCGVN70A01H501H", CheckOutcome::Valid, kValid},
      {"VRDLGU80A41F205X", CheckOutcome::Valid, kValid},
      {"MRTMTT25D09F205Z", CheckOutcome::Valid, kValid},
      {"rssmra85t10a562s", CheckOutcome::Valid, kValid},    // lower case is judged as upper case
      {"RSSMRA85T10A562T", CheckOutcome::Invalid, kWrong},  // last letter changed
      {"RSSMRA85T10A5625", CheckOutcome::Invalid, kWrong},  // a digit where the letter goes
      {"SRSMRA85T10A562S", CheckOutcome::Invalid, kWrong},  // two letters swapped
      {"123456789012345A", CheckOutcome::Valid, kValid},    // positions are not checked, only the letter
      {"RSSMRA85T10A56:N", CheckOutcome::Valid, kValid},    // ":" to "@" count 0
      {"@SSMRA85T10A562K", CheckOutcome::Valid, kValid},
      {"RSSMRA85 10A562S", CheckOutcome::Invalid, kWrong},  // a blank inside has no value
      {"RSSMRA85-10A562S", CheckOutcome::Invalid, kWrong},
      {"RSSMRA85\xC3\x88"
       "10A562S",
       CheckOutcome::Invalid, kWrong},  // an accented letter: 16 characters
      {"RSSMRA85T10A562\xC3\x88", CheckOutcome::Invalid, kWrong},
      {"RSSMRA85T10A562", CheckOutcome::Incomplete, kLength},
      {"RSSMRA85T10A562SX", CheckOutcome::Incomplete, kLength},
      {"", CheckOutcome::Incomplete, kLength},
      {" RSSMRA85T10A562", CheckOutcome::Invalid, kWrong},  // not trimmed: the blank is the 1st of 16
  };
  for (const auto& c : cases) {
    const CheckResult r = checkCodiceFiscale(c.text);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
}

TEST(CodiceFiscale, CheckLetterFollowsTheOddAndEvenTables) {
  // "A" alone at an odd position counts 1; "0" counts like "A"; at an even position "Z" counts 25.
  EXPECT_EQ(codiceFiscaleCheckLetter("A"), 'B');
  EXPECT_EQ(codiceFiscaleCheckLetter("0"), 'B');
  EXPECT_EQ(codiceFiscaleCheckLetter("BZ"), 'Z');
  EXPECT_EQ(codiceFiscaleCheckLetter("Z9"), static_cast<char>('A' + (23 + 9) % 26));
  EXPECT_EQ(codiceFiscaleCheckLetter("a"), std::nullopt);  // upper-casing is the caller's
  EXPECT_EQ(codiceFiscaleCheckLetter("A B"), std::nullopt);
}

TEST(CodiceFiscale, DigitsOnlyFieldHoldsAPartitaIva) {
  EXPECT_TRUE(holdsPartitaIva("12345678903"));
  EXPECT_TRUE(holdsPartitaIva("0"));
  EXPECT_FALSE(holdsPartitaIva(""));
  EXPECT_FALSE(holdsPartitaIva("RSSMRA85T10A562S"));
  EXPECT_FALSE(holdsPartitaIva("1234567890 3"));
  EXPECT_FALSE(holdsPartitaIva("IT12345678903"));
}

}  // namespace
}  // namespace carvetra
