/*
 * Tests the date rules of the cards. hasDateShape accepts exactly ten characters in the form
 * dd/mm/yyyy, digits only, whatever the values. dayOf also requires a real calendar day from 1900
 * to 2099, with 29 February in 2024 and 2000 but not in 1900 or 2025. TypedDate models entry into
 * the mask "__/__/____": digits fill the next place, '/' closes a short part by padding it with 0,
 * other characters are ignored, and erase removes the last digit.
 */
#include "core/editors/card_dates.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

TEST(CardDates, DaysOfTheCalendarBetween1900And2099) {
  struct Case {
    const char* text;
    // shaped is the expected answer of hasDateShape; real is whether dayOf finds a day.
    bool shaped;
    bool real;
  } cases[] = {
      {"28/12/2026", true, true},  {"29/02/2024", true, true},    {"29/02/2000", true, true},
      {"01/01/1900", true, true},  {"31/12/2099", true, true},    {"31/02/1970", true, false},
      {"29/02/2025", true, false}, {"29/02/1900", true, false},   {"00/13/2100", true, false},
      {"31/04/2026", true, false}, {"00/01/2026", true, false},   {"15/00/2026", true, false},
      {"31/12/1899", true, false}, {"01/01/2100", true, false},   {"20/12/0970", true, false},
      {"1/1/2026", false, false},  {"28-12-2026", false, false},  {"28/12/26", false, false},
      {"", false, false},          {"28/12/2026 ", false, false}, {"ab/cd/efgh", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hasDateShape(c.text), c.shaped) << c.text;
    // "00/13/2100" has the right shape and no day, so the two checks differ.
    EXPECT_EQ(dayOf(c.text).has_value(), c.real) << c.text;
  }
  // dayOf returns the day, month and year as numbers, without leading zeros.
  const auto day = dayOf("05/03/2021");
  ASSERT_TRUE(day);
  EXPECT_EQ(day->day, 5);
  EXPECT_EQ(day->month, 3);
  EXPECT_EQ(day->year, 2021);
}

// Shows how typing fills the mask. In "1/3/2021" each slash pads its part to 01 and 03. In
// "13//12" a slash after a complete part moves nothing. A ninth digit is dropped. "13122026<<<<5"
// erases the four year digits and types 5.
TEST(CardDates, TypedDigitsFillTheDate) {
  struct Case {
    const char* typed;  // '<' is Backspace
    const char* shown;
    bool real;
  } cases[] = {
      {"", "__/__/____", false},          {"1", "1_/__/____", false},
      {"1312", "13/12/____", false},      {"13122026", "13/12/2026", true},
      {"13/12/2026", "13/12/2026", true}, {"131220269", "13/12/2026", true},  // a ninth digit finds no place
      {"1/3/2021", "01/03/2021", true},   {"5/03/2021", "05/03/2021", true},
      {"13//12", "13/12/____", false},    {"31022026", "31/02/2026", false},  // no such day
      {"20120970", "20/12/0970", false},                                      // a year the calendar does not offer
      {"13122026<", "13/12/202_", false}, {"13122026<<<<5", "13/12/5___", false},
      {"<<1", "1_/__/____", false},       {"1a3.x", "13/__/____", false},
  };
  for (const auto& c : cases) {
    TypedDate date;
    // Replays the keystrokes one by one.
    for (const char* p = c.typed; *p; ++p) {
      if (*p == '<')
        date.erase();
      else
        date.type(*p);
    }
    EXPECT_EQ(date.shown(), c.shown) << c.typed;
    // The mask can be full and still hold no day, as 31/02/2026 does.
    EXPECT_EQ(date.day().has_value(), c.real) << c.typed;
  }
  TypedDate date;
  EXPECT_TRUE(date.empty());
  // Erase and type return whether the date changed: nothing to erase and a letter both give false.
  EXPECT_FALSE(date.erase());
  EXPECT_FALSE(date.type('x'));
  EXPECT_TRUE(date.type('7'));
  EXPECT_FALSE(date.empty());
}

}  // namespace
}  // namespace carvetra
