/*
 * Reads and writes the fields of a record, where each field is a slot whose first byte holds the
 * text length, followed by capacity bytes of CP1252 text. Record owns the bytes of one record of a
 * layout and converts between UTF-8 and those slots.
 */
#include "core/archive/record.h"

#include <algorithm>
#include <cstring>

#include "core/text/text.h"

namespace carvetra {

std::string typedText(std::string_view text, Transform transform) {
  if (transform == Transform::None) return std::string(text);
  std::string result = trim(text);
  return transform == Transform::TrimUpper ? asciiUpper(result) : result;
}

std::optional<bool> flagFromText(std::string_view trimmedText) {
  if (trimmedText == kSi) return true;
  if (trimmedText == kNo) return false;
  return std::nullopt;
}

std::string_view slotBytes(const RecordLayout& layout, const std::uint8_t* record, int field) {
  const std::uint8_t* slot = record + layout.offset(field);
  // The length is clamped to the capacity, so a damaged length byte never reads past its slot.
  const int len = std::min<int>(slot[0], layout.field(field).capacity);
  return {reinterpret_cast<const char*>(slot + 1), static_cast<std::size_t>(len)};
}

Record::Record(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size(), 0) {}

std::string_view Record::raw(int field) const { return slotBytes(*layout_, bytes_.data(), field); }

std::string Record::text(int field) const { return trim(fromCp1252(raw(field))); }

void Record::setText(int field, std::string_view utf8) {
  const std::string bytes = toCp1252(trimmed(utf8));
  const int cap = layout_->field(field).capacity;
  const int len = std::min<int>(static_cast<int>(bytes.size()), cap);
  std::uint8_t* slot = bytes_.data() + layout_->offset(field);
  // The whole slot is zeroed first so that no bytes of a longer earlier value remain. With
  // capacity 5, "Rossini" is stored as length 5 followed by "Rossi".
  std::memset(slot, 0, cap + 1);
  slot[0] = static_cast<std::uint8_t>(len);
  std::memcpy(slot + 1, bytes.data(), len);
}

void Record::clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

}  // namespace carvetra
