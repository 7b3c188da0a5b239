/*
 * Tests the card-number checker through three functions. checkCarta judges the field and builds
 * the message. cartaCheckValue runs the check-digit test over the first 20 characters: it gives
 * the first digit less two when the test passes and 0 when it fails. cartaType maps the first two
 * characters and that value to a kind name, which is empty when none fits. A number is Valid only
 * when the test passes and a kind is named, and empty or all-blank text is Incomplete.
 */
#include "core/checkers/carta.h"

#include <gtest/gtest.h>

#include <string>

namespace carvetra {
namespace {

// Expected for empty or all-blank text, with the Incomplete outcome.
const std::string kEmpty =
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
// Expected both for a failed check digit and for a passing number whose kind has no name, so the
// message alone cannot tell the two apart.
const std::string kWrong =
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \xC3\xA8 quindi possibile fornire informazioni relative al tipo di carta di credito.";

// Success message around the number as echoed back, which keeps inner separators but not the outer
// blanks.
std::string valid(const std::string& number, const std::string& type) {
  return "Il numero di carta di credito " + number + " risulta valido.\r\n\r\nLa carta di credito \xC3\xA8 del tipo " +
         type + ".";
}

// Worked: "42" passes because 4 doubled is 8 and 8 + 2 = 10, and its first digit gives 4 - 2 = 2,
// the same value as any passing number starting with 4, so it is named like one.
TEST(Carta, NamesTheKindOfAValidNumber) {
  struct Case {
    const char* text;
    CheckOutcome outcome;
    std::string message;
  } cases[] = {
      {"4111111111111111", CheckOutcome::Valid, valid("4111111111111111", "Visa")},
      {"42", CheckOutcome::Valid, valid("42", "Visa")},  // no length but the field's
      {"5555555555554444", CheckOutcome::Valid, valid("5555555555554444", "MasterCard")},
      {"6011111111111117", CheckOutcome::Valid, valid("6011111111111117", "Discover")},
      {"378282246310005", CheckOutcome::Valid, valid("378282246310005", "American Express")},
      {"371449635398431", CheckOutcome::Valid, valid("371449635398431", "American Express")},
      {"30569309025904", CheckOutcome::Valid, valid("30569309025904", "Diner's Club / Carte Blanche")},
      {"38520000023237", CheckOutcome::Valid, valid("38520000023237", "Diner's Club / Carte Blanche")},
      {"360000000000004", CheckOutcome::Valid, valid("360000000000004", "Diner's Club / Carte Blanche")},
      {"3530111333300000", CheckOutcome::Valid, valid("3530111333300000", "JCB")},
      {"31000000000003", CheckOutcome::Valid, valid("31000000000003", "JCB")},
      {"33000000000001", CheckOutcome::Valid, valid("33000000000001", "JCB")},
      // Separators from the editor are skipped and repeated in the message.
      {"4111 1111 1111 1111", CheckOutcome::Valid, valid("4111 1111 1111 1111", "Visa")},
      {"3782-822463-10005", CheckOutcome::Valid, valid("3782-822463-10005", "American Express")},
      {"  4111111111111111 ", CheckOutcome::Valid, valid("4111111111111111", "Visa")},
      // Only the first 20 characters are examined.
      {"5555 5555 5555 4444 9", CheckOutcome::Valid, valid("5555 5555 5555 4444 9", "MasterCard")},
      {"4111111111111112", CheckOutcome::Invalid, kWrong},  // last digit changed
      {"4111111111111121", CheckOutcome::Invalid, kWrong},
      // Right check digit but no kind of card to name.
      {"9000000000000001", CheckOutcome::Invalid, kWrong},
      {"1000000000000008", CheckOutcome::Invalid, kWrong},
      {"7000000000000005", CheckOutcome::Invalid, kWrong},
      {"3200000000000002", CheckOutcome::Invalid, kWrong},
      {"3900000000000005", CheckOutcome::Invalid, kWrong},
      {"3-78282246310005", CheckOutcome::Invalid, kWrong},  // the kind is read from "3-"
      {"0", CheckOutcome::Invalid, kWrong},
      {"000000", CheckOutcome::Invalid, kWrong},
      {"abc", CheckOutcome::Invalid, kWrong},
      {"", CheckOutcome::Incomplete, kEmpty},
      {"   ", CheckOutcome::Incomplete, kEmpty},
  };
  // Each case checks both outcome and message; streaming the text names the failing case in the
  // output.
  for (const auto& c : cases) {
    // As "5555 5555 5555 4444 9" shows, the 21st character is not checked, yet the echoed number
    // keeps it along with the inner blanks.
    const CheckResult r = checkCarta(c.text);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
}

// Worked: "4111111111111111" passes and gives 4 - 2 = 2; "0" passes with a sum of 0 and gives 0 -
// 2 = -2; "5" alone fails and gives 0.
TEST(Carta, CheckValueIsTheFirstDigitLessTwoWhenTheTestPasses) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"378282246310005", 1},
      {"4111111111111111", 2},
      {"5555555555554444", 3},
      {"6011111111111117", 4},
      {"9000000000000001", 7},
      {"0", -2},
      {"5", 0},
      {"", 0},
      {"18", -1},  // 1 doubled is 2, so 8 is expected: it passes, with 1 - 2
      {"4111111111111112", 0},
      // Digits after the 20th character do not count, even when they would fix the number.
      {"411111111111111-----2", 0},
      {"4111111111111111----9", 2},
  };
  // In "411111111111111-----2" the 20th character is a dash, so the final 2 is never read and the
  // 15 digits before it fail.
  for (const auto& c : cases) EXPECT_EQ(cartaCheckValue(c.text), c.value) << c.text;
}

// The kind needs both arguments: "3" has no second character to pick from, and values 7 and -2,
// from first digits 9 and 0, name nothing.
TEST(Carta, TypeComesFromTheFirstTwoCharactersOfTheText) {
  EXPECT_EQ(cartaType("30", 1), "Diner's Club / Carte Blanche");
  EXPECT_EQ(cartaType("37", 1), "American Express");
  EXPECT_EQ(cartaType("35", 1), "JCB");
  EXPECT_EQ(cartaType("32", 1), "");
  EXPECT_EQ(cartaType("3", 1), "");
  EXPECT_EQ(cartaType("4", 2), "Visa");
  EXPECT_EQ(cartaType("9", 7), "");
  EXPECT_EQ(cartaType("0", -2), "");
}

}  // namespace
}  // namespace carvetra
