#include "core/log/log_text.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

TEST(LogText, ControlCharactersAreWrittenAsTheirCodes) {
  const struct {
    std::string text;
    std::string logged;
  } cases[] = {
      {"Veicoli.pro", "Veicoli.pro"},
      {"citt\xC3\xA0 \xE2\x82\xAC", "citt\xC3\xA0 \xE2\x82\xAC"},  // letters and the euro stay
      {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"\x1B[2J\x1B]0;titolo\x07", "\\x1B[2J\\x1B]0;titolo\\x07"},
      {"del\x7F", "del\\x7F"},
      {"c1 \xC2\x85 \xC2\x9B \xC2\x80", "c1 \\u0085 \\u009B \\u0080"},
      {"\xC2\xA0 no-break space stays", "\xC2\xA0 no-break space stays"},
      {"riga\xE2\x80\xA8nuova\xE2\x80\xA9paragrafo", "riga\\u2028nuova\\u2029paragrafo"},
      {"\xE2\x80\xA7 stays", "\xE2\x80\xA7 stays"},
      {"not UTF-8 \xFF\xC2", "not UTF-8 \xFF\xC2"},
      {"cut \xE2\x80", "cut \xE2\x80"},
  };
  // On a mismatch the expected text is printed, so the failing case can be found.
  for (const auto& c : cases) EXPECT_EQ(escapeLogText(c.text), c.logged) << c.logged;
}

}  // namespace
}  // namespace carvetra
