/*
 * Picks what an editor's navigation button reads and cleans the start-of-numbering text.
 * decideMove takes the 1-based position shown (0 for a new card) and answers with a 0-based index;
 * normaliseStart falls back to "1" for anything it cannot use.
 */
#include "core/editors/editor_logic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/settings/settings_file.h"
#include "core/text/text.h"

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
      // Next from position 2 of 5 reads index 2, the third card; from the last position it stays.
      if (shown >= count) return {MoveOutcome::Stay};
      return {MoveOutcome::Read, shown};
    case Move::Previous:
      if (shown == 1) return {MoveOutcome::Stay};
      if (count == 0) return {MoveOutcome::Empty};
      // Previous from 0 (a new card), 1 or 2 lands on the first card; from 3 it reads index 1.
      if (shown <= 2) return {MoveOutcome::Read, 0};
      // A position past the end (cards of another workstation seen earlier) reads the
      // last card rather than failing.
      return {MoveOutcome::Read, std::min(shown - 2, count - 1)};
  }
  return {MoveOutcome::Stay};
}

std::string normaliseStart(std::string_view text) {
  std::string t(trimmed(text));
  if (t.empty()) return "1";
  // The comma becomes the point that from_chars expects, and a point typed by the user refuses the
  // whole text.
  for (char& c : t)
    if (c == ',')
      c = '.';
    else if (c == '.')
      return "1";  // the decimal separator is the comma
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return "1";
  // Half rounds up: "2,5" gives 3 and "2,4" gives 2.
  const double rounded = std::floor(value + 0.5);
  if (rounded < kFirstStart || rounded > kLastStart) return "1";
  return std::to_string(static_cast<int>(rounded));
}

}  // namespace carvetra
