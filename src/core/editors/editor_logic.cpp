#include "core/editors/editor_logic.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/archive/record.h"
#include "core/archive/text.h"

namespace carvetra {

MoveOutcome decideMove(Move move, std::int64_t shown, std::int64_t count) {
  switch (move) {
    case Move::First:
      if (count == 0) return {MoveOutcome::Empty};
      return {MoveOutcome::Read, 0};
    case Move::Last:
      if (count == 0) return {MoveOutcome::Empty};
      return {MoveOutcome::Read, count - 1};
    case Move::Next:
      if (count == 0) return {MoveOutcome::Empty, 0, true};
      if (shown >= count) return {MoveOutcome::Stay};
      return {MoveOutcome::Read, shown};
    case Move::Previous:
      if (shown == 1) return {MoveOutcome::Stay};
      if (count == 0) return {MoveOutcome::Empty};
      if (shown <= 2) return {MoveOutcome::Read, 0};
      // A position past the end (cards of another workstation seen earlier) reads the
      // last card rather than failing.
      return {MoveOutcome::Read, std::min(shown - 2, count - 1)};
  }
  return {MoveOutcome::Stay};
}

namespace {

std::optional<std::int64_t> parseWhole(std::string_view text) {
  std::string_view t = trimmed(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> proposeCertificateNumber(std::string_view startText, std::string_view yearSuffix,
                                                    std::int64_t count, int currentYear) {
  const std::string_view start = trimmed(startText).empty() ? std::string_view("1") : startText;
  const auto s = parseWhole(start);
  if (!s) return std::nullopt;
  std::string number = std::to_string(*s + count);
  if (trimmed(yearSuffix) == kSi) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", currentYear);
    number += "/";
    number += year;
  }
  return number;
}

std::string normaliseStart(std::string_view text) {
  std::string t(trimmed(text));
  if (t.empty()) return "1";
  for (char& c : t)
    if (c == ',') c = '.';
    else if (c == '.') return "1";  // the decimal separator is the comma
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return "1";
  const double rounded = std::floor(value + 0.5);
  if (std::fabs(rounded) > 9e15) return "1";
  return std::to_string(static_cast<std::int64_t>(rounded));
}

std::optional<std::int64_t> parsePosition(std::string_view text) {
  if (trimmed(text).empty()) return 0;
  const auto p = parseWhole(text);
  if (!p || *p < 0) return std::nullopt;
  return p;
}

}  // namespace carvetra
