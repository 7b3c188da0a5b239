#pragma once
// The matching rules of the search windows and of find-next: substring tests that
// fold only the ASCII letters, so that an accented capital never meets its small letter.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/record.h"

namespace carvetra {

// True when lowerNeedle (already folded to ASCII lower case) occurs in text folded the
// same way. An empty needle never occurs. Nothing is allocated.
bool containsFolded(std::string_view text, std::string_view lowerNeedle);

// The filters of one search, ready to test the cards of an archive in their stored
// form. A filter is kept as typed, blanks included, so that "rossi " still requires the
// blank; a filter of blanks only is left out altogether, as if the field were empty.
class CardFilter {
 public:
  explicit CardFilter(const RecordLayout& layout) : layout_(&layout) {}

  // typedUtf8: the filter text as the user typed it. A text with a character that the
  // archives cannot hold matches no card: no stored card holds that character, and the
  // "?" that stands for such a character in a card must not be taken for it.
  void add(FieldName field, std::string_view typedUtf8);
  void add(int field, std::string_view typedUtf8);

  // The number of filters that count: a card must match every one of them.
  int required() const { return static_cast<int>(filters_.size()) + impossible_; }
  bool accepts(const std::uint8_t* record) const;

 private:
  // Where the field's slot lies in a record, looked up once for the whole scan.
  struct Filter {
    int offset;
    int capacity;
    std::string lowerText;
  };
  const RecordLayout* layout_;
  std::vector<Filter> filters_;
  int impossible_ = 0;  // filters that no card can match
};

// Where find-next moves the selection among lines (UTF-8), or nothing when no line
// holds the key. lowerKey is the key folded to ASCII lower case. A new key is looked
// for from the first line on; the same key as last time from the line after selected,
// round the end of the list and back to selected.
std::optional<std::size_t> findNextLine(std::span<const std::string> lines, std::string_view lowerKey,
                                        std::size_t selected, bool sameKey);

}  // namespace carvetra
