/*
 * Tests decideMove, which turns a move, the 1-based position shown (0 for none) and the card count
 * into Empty, Stay or Read. Read comes with a 0-based index, and a flag says whether to clear the
 * shown position. The tests also cover normaliseStart, which rounds the numbering start and never
 * lets it below 1.
 */
#include "core/editors/editor_logic.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

// From the cases: Next from position n reads index n. Previous from n reads index n − 2, clamped
// to the last card. From position 0 either move reads index 0. At an end the move stays.
TEST(EditorLogic, NavigationDecisions) {
  using K = MoveOutcome::Kind;
  struct Case {
    Move move;
    std::int64_t shown, count;
    K kind;
    std::int64_t index;
    bool clear;
  } cases[] = {
      {Move::First, 0, 0, K::Empty, 0, false},   {Move::First, 3, 5, K::Read, 0, false},
      {Move::Last, 0, 0, K::Empty, 0, false},    {Move::Last, 1, 5, K::Read, 4, false},
      {Move::Next, 0, 0, K::Empty, 0, true},     {Move::Next, 0, 5, K::Read, 0, false},
      {Move::Next, 2, 5, K::Read, 2, false},     {Move::Next, 5, 5, K::Stay, 0, false},
      {Move::Previous, 1, 5, K::Stay, 0, false}, {Move::Previous, 0, 0, K::Empty, 0, false},
      {Move::Previous, 0, 5, K::Read, 0, false}, {Move::Previous, 2, 5, K::Read, 0, false},
      {Move::Previous, 4, 5, K::Read, 2, false}, {Move::Previous, 9, 5, K::Read, 4, false},
  };
  for (const auto& c : cases) {
    const MoveOutcome o = decideMove(c.move, c.shown, c.count);
    EXPECT_EQ(o.kind, c.kind) << int(c.move) << " " << c.shown << "/" << c.count;
    if (o.kind == K::Read) {
      EXPECT_EQ(o.index, c.index) << int(c.move) << " " << c.shown << "/" << c.count;
    }
    // Only Next on an empty archive clears the position.
    EXPECT_EQ(o.clearPosition, c.clear);
  }
}

// A comma marks decimals and halves round up: "2,5" gives 3 and "9999,5" gives 10000. "1.5" is not
// read as a number, so it gives 1.
TEST(EditorLogic, StartOfNumberingIsNormalised) {
  // 0 and what rounds to it would make New fail: they become 1, as a text that is not a number does.
  const char* cases[][2] = {{"007", "7"},       {"0", "1"},          {"0,4", "1"}, {"", "1"},    {"   ", "1"},
                            {"12", "12"},       {"2,5", "3"},        {"2,4", "2"}, {"abc", "1"}, {"1.5", "1"},
                            {"99999", "99999"}, {"9999,5", "10000"}, {"-3", "1"}};
  for (const auto& c : cases) EXPECT_EQ(normaliseStart(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace carvetra
