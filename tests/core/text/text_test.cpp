#include "core/text/text.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(byte)), byte) << "byte " << b;
  }
}

TEST(Cp1252, MapsTheCharactersOfItsOwn) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"S\xC3\xAC", "S\xEC"},                       // Sì
      {"\xC3\x88", "\xC8"},                         // È
      {"\xE2\x82\xAC", "\x80"},                     // €
      {"\xE2\x80\x99", "\x92"},                     // ’
      {"\xC2\x81", "\x81"},                         // the undefined bytes map to C1 controls
      {"\xC2\x9D", "\x9D"},     {"\xC5\x82", "?"},  // ł is not in the code page
      {"\xE4\xB8\xAD", "?"},                        // nor is a CJK character
      {"a\xC3", "a?"},                              // a malformed sequence
      {"\xC0\xAF", "?"},                            // "/" written in two bytes is malformed too
      {"\xED\xA0\x80", "?"},                        // so is half of a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toCp1252(c.utf8), c.cp1252) << c.utf8;
    if (c.cp1252 != "?" && c.cp1252 != "a?") {
      EXPECT_EQ(fromCp1252(c.cp1252), c.utf8);
    }
  }
}

TEST(Cp1252, TellsWhichTextsItHoldsWhole) {
  EXPECT_TRUE(fitsCp1252("Citt\xC3\xA0 \xE2\x82\xAC 5, \xC2\x81"));
  EXPECT_TRUE(fitsCp1252(""));
  EXPECT_FALSE(fitsCp1252("\xD0\x9E\xD0\xBB\xD0\xB5\xD0\xB3"));  // Олег
  EXPECT_FALSE(fitsCp1252("Rossi \xF0\x9F\x98\x80"));            // an emoji
  EXPECT_FALSE(fitsCp1252("a\xC3"));
  EXPECT_EQ(toCp1252("\xD0\xB4\xD0\xBE\xD0\xBA.pdf", '_'), "___.pdf");
}

TEST(Text, TrimRemovesCodesUpTo32AndFoldsOnlyAscii) {
  EXPECT_EQ(trim(" \t\r\n ab c \x01\x1f "), "ab c");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(asciiUpper("ab123cd \xC3\xA8"), "AB123CD \xC3\xA8");  // è stays lower case
  EXPECT_EQ(asciiLower("ROSSI \xC3\x88"), "rossi \xC3\x88");      // È stays upper case
}

}  // namespace
}  // namespace carvetra
