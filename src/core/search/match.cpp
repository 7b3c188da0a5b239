#include "core/search/match.h"

#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/search/result_line.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

inline char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalFoldedAt(std::string_view text, std::size_t at, std::string_view lowerNeedle) {
  for (std::size_t k = 1; k < lowerNeedle.size(); ++k)
    if (foldAscii(text[at + k]) != lowerNeedle[k]) return false;
  return true;
}

}  // namespace

bool containsFolded(std::string_view text, std::string_view lowerNeedle) {
  if (lowerNeedle.empty() || lowerNeedle.size() > text.size()) return false;
  const char first = lowerNeedle.front();
  const std::size_t last = text.size() - lowerNeedle.size();
  for (std::size_t at = 0; at <= last; ++at)
    if (foldAscii(text[at]) == first && equalFoldedAt(text, at, lowerNeedle)) return true;
  return false;
}

void CardFilter::add(FieldName field, std::string_view typedUtf8) {
  // A field of another record can be in no card of this archive.
  const auto index = layout_->find(field.view());
  if (!index) {
    if (!trimmed(typedUtf8).empty()) ++impossible_;
    return;
  }
  add(*index, typedUtf8);
}

void CardFilter::add(int field, std::string_view typedUtf8) {
  if (trimmed(typedUtf8).empty()) return;
  if (!fitsCp1252(typedUtf8)) {
    ++impossible_;
    return;
  }
  filters_.push_back({layout_->offset(field), layout_->field(field).capacity, asciiLower(toCp1252(typedUtf8))});
}

bool CardFilter::accepts(const std::uint8_t* record) const {
  if (impossible_ > 0) return false;
  for (const Filter& f : filters_) prefetchAhead(record, layout_->size(), f.offset);
  for (const Filter& f : filters_) {
    // As slotBytes reads it: a damaged length byte reads as the capacity.
    const std::uint8_t* slot = record + f.offset;
    const std::string_view value(reinterpret_cast<const char*>(slot + 1), std::min<int>(slot[0], f.capacity));
    if (!containsFolded(value, f.lowerText)) return false;
  }
  return true;
}

std::optional<std::size_t> findNextLine(std::span<const std::string> lines, std::string_view lowerKey,
                                        std::size_t selected, bool sameKey) {
  const std::size_t n = lines.size();
  if (n == 0 || lowerKey.empty()) return std::nullopt;
  // A new key tests every line from the first; the same key every line after the
  // selected one, ending with the selected line itself.
  const std::size_t start = sameKey ? (selected + 1) % n : 0;
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t i = (start + step) % n;
    if (containsFolded(lines[i], lowerKey)) return i;
  }
  return std::nullopt;
}

}  // namespace carvetra
