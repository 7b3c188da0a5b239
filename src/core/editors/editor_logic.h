#pragma once
// The decisions of the card editors, apart from their windows.
#include <cstdint>
#include <string>
#include <string_view>

namespace carvetra {

enum class Move { First, Previous, Next, Last };

// What a navigation button does, given the position shown (0 for a new card) and the
// number of cards in the archive.
struct MoveOutcome {
  enum Kind { Stay, Empty, Read } kind;
  std::int64_t index = 0;      // the card to read (0-based) when kind is Read
  bool clearPosition = false;  // Empty on Next also forgets the "0" it set
};
MoveOutcome decideMove(Move move, std::int64_t shownPosition, std::int64_t count);

// The start of numbering as the numbering window leaves it: the number (decimal comma)
// rounded half up, in its shortest form; empty, not a number, or a number outside 1 to
// 99999 (which New could not use) gives "1".
std::string normaliseStart(std::string_view text);

// Asked when Save finds that the stored card has changed since the editor loaded it.
inline constexpr std::string_view kChangedElsewhere =
    "Attenzione: la scheda è stata modificata da un'altra postazione dopo che è stata aperta.\r\n\r\n"
    "Si vogliono sovrascrivere le modifiche dell'altra postazione?";

// Asked before the card on screen is replaced or left while it holds unsaved changes.
inline constexpr std::string_view kUnsavedCard =
    "Attenzione: la scheda corrente è stata modificata e non è stata salvata.\r\n\r\n"
    "Si vogliono salvare le modifiche?";

}  // namespace carvetra
