/*
 * Tests password scrambling against fixed hex vectors and its round trip over byte values. It also
 * tests how unscrambling treats lowercase, odd-length or non-hex input, and how normalisation
 * folds case and trims.
 */
#include "core/app/crypt.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

TEST(Crypt, ScramblesToKnownVectors) {
  struct Case {
    std::string plain;
    std::string hex;
  } cases[] = {
      {"LANTERNABLUSUD", "D9115EAD805666A2E5B50A4AAE4E"}, {"A", "D4"}, {std::string("\x00\xFF", 2), "9535"},
      {"PASSWORD \xE8", "C513D5FC6DA24099691D"},          {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scramblePassword(c.plain), c.hex);
    EXPECT_EQ(unscramblePassword(c.hex), c.plain);
  }
}

TEST(Crypt, EveryByteValueSurvivesTheRoundTrip) {
  std::string all;
  // Bytes 0 to 254, which is 255 bytes, so the scrambled form must have two hex digits per byte:
  // 510.
  for (int b = 0; b < 255; ++b) all += static_cast<char>(b);
  const std::string hex = scramblePassword(all);
  EXPECT_EQ(hex.size(), 510u);
  EXPECT_EQ(unscramblePassword(hex), all);
  // Rotates the string so that 0xFF leads and 254 drops off, covering the one byte value the first
  // string lacks.
  all = std::string(1, '\xFF') + all.substr(0, 254);
  EXPECT_EQ(unscramblePassword(scramblePassword(all)), all);
}

TEST(Crypt, UnscramblingIgnoresAnOddDigitAndRefusesDamage) {
  // Lowercase hex decodes like uppercase, and a trailing odd digit is dropped rather than refused.
  EXPECT_EQ(unscramblePassword("d4"), "A");
  EXPECT_EQ(unscramblePassword("D45"), "A");
  EXPECT_EQ(unscramblePassword("D4ZZ"), std::nullopt);
  EXPECT_EQ(unscramblePassword("G0"), std::nullopt);
}

TEST(Crypt, NormalisationFoldsAsciiOnlyAndTrims) {
  EXPECT_EQ(normalisedPassword("  LanternaBluSud "), "LANTERNABLUSUD");
  EXPECT_EQ(normalisedPassword("caff\xC3\xA8 x"), "CAFF\xE8 X");  // è keeps its case
}

}  // namespace
}  // namespace carvetra
