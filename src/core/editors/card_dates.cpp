/*
 * Reads and builds "dd/mm/yyyy" texts. hasDateShape checks only where the digits and slashes are;
 * dayOf also reads the three numbers and checks the year range, the month and the days of that
 * month, leap years included. TypedDate keeps only the digits typed, and derives both the shown
 * text and the day from them, so Backspace and the display always agree.
 */
#include "core/editors/card_dates.h"

namespace carvetra {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Expects digits only; each caller passes a checked part of a date-shaped text.
int number(std::string_view digits) {
  int n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}

// 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool hasDateShape(std::string_view text) {
  if (text.size() != 10) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool slash = i == 2 || i == 5;
    if (slash ? text[i] != '/' : !isDigit(text[i])) return false;
  }
  return true;
}

std::optional<CalendarDay> dayOf(std::string_view text) {
  if (!hasDateShape(text)) return std::nullopt;
  const CalendarDay d{number(text.substr(0, 2)), number(text.substr(3, 2)), number(text.substr(6, 4))};
  // The month is checked before daysInMonth, which indexes its table by the month.
  if (d.year < kFirstYear || d.year > kLastYear || d.month < 1 || d.month > 12) return std::nullopt;
  if (d.day < 1 || d.day > daysInMonth(d.month, d.year)) return std::nullopt;
  return d;
}

bool TypedDate::type(char c) {
  if (isDigit(c)) {
    if (digits_.size() >= 8) return false;
    digits_ += c;
    return true;
  }
  // A slash closes a day or a month typed with one digit.
  if (c == '/' && (digits_.size() == 1 || digits_.size() == 3)) {
    // The zero goes before the lone digit: "1" becomes "01", and "013" becomes "0103"; a slash
    // after two digits changes nothing.
    digits_.insert(digits_.size() - 1, 1, '0');
    return true;
  }
  return false;
}

bool TypedDate::erase() {
  if (digits_.empty()) return false;
  digits_.pop_back();
  return true;
}

std::string TypedDate::shown() const {
  std::string text = "__/__/____";
  std::size_t place = 0;
  for (const char c : digits_) {
    // Places 2 and 5 hold the slashes, so the third digit lands at place 3.
    if (place == 2 || place == 5) ++place;
    text[place++] = c;
  }
  return text;
}

std::optional<CalendarDay> TypedDate::day() const {
  if (digits_.size() < 8) return std::nullopt;
  // Eight digits leave no "_" in the text, so dayOf decides whether it is a day.
  return dayOf(shown());
}

}  // namespace carvetra
