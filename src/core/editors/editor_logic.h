#pragma once
// The decisions of the card editors, apart from their windows.
#include <cstdint>
#include <optional>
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

// The number New proposes for a certificate: the start plus the certificates already in
// the year's archive, followed by "/yyyy" when the year suffix is chosen. Nothing when
// the start is not a whole number.
std::optional<std::string> proposeCertificateNumber(std::string_view startText, std::string_view yearSuffix,
                                                    std::int64_t count, int currentYear);

// The start of numbering as the numbering window leaves it: empty or not a number gives
// "1"; otherwise the number (decimal comma) rounded half up, in its shortest form.
std::string normaliseStart(std::string_view text);

// Parses a 1-based card position as kept by the editors; 0 for an empty (new) card.
std::optional<std::int64_t> parsePosition(std::string_view text);

}  // namespace carvetra
