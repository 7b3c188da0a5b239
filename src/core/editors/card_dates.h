#pragma once
// Days written "dd/mm/yyyy", the form of every date on the cards: which texts are days
// of the calendar, and a date typed digit by digit into the calendar window.
#include <optional>
#include <string>
#include <string_view>

namespace carvetra {

struct CalendarDay {
  int day;
  int month;
  int year;
};

// The years a card's date may fall in: the calendar offers no other, and Save questions
// a day outside them.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2099;

// Whether the text has the shape of a date: two digits, "/", two digits, "/", four digits.
bool hasDateShape(std::string_view text);

// The day a text of that shape names, when the calendar has it and its year is between
// kFirstYear and kLastYear; nothing for "31/02/2026", "00/13/2100" or any other text.
std::optional<CalendarDay> dayOf(std::string_view text);

// Asked at Save for a date field whose text has the shape of a date but is no day:
// %1 the text, %2 the field's caption without its colon.
inline constexpr std::string_view kImpossibleDate =
    "Attenzione: la data %1 del campo \"%2\" non esiste.\r\n\r\nSalvare comunque la scheda?";

// The date a clerk types into the calendar window: the digits fill "dd/mm/yyyy" in
// order, with or without the slashes.
class TypedDate {
 public:
  // Takes one typed character. A digit fills the next place; a slash after a single
  // digit of the day or the month puts a zero before that digit ("1/3/2026" is
  // "01/03/2026"); any other character, and a digit past the year, is ignored. Returns
  // whether the date changed.
  bool type(char c);
  // Takes back the last digit (Backspace); false when there was none.
  bool erase();
  void clear() { digits_.clear(); }
  bool empty() const { return digits_.empty(); }
  // What has been typed, in the date's form, the places still to type as "_":
  // "13/1_/____".
  std::string shown() const;
  // The day typed, once all eight digits are there and they name a day the calendar has.
  std::optional<CalendarDay> day() const;

 private:
  std::string digits_;  // at most eight
};

}  // namespace carvetra
