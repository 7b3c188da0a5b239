#pragma once
// The three card layouts. Each record is described once, as a table of fields; the
// codec here, and the editors, searches, exports and documents built on it, all take
// what they need from these tables.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace carvetra {

// How a field is shown in its editor: a text field (txt), the card's check box (chk)
// or one of the hidden attachment labels (lbl).
enum class FieldKind { Text, Flag, Attachment };

// What typing does to a field: plates, provinces, codici fiscali, IBAN and card numbers
// are trimmed and turned to capitals as they are typed; the e-mail address is trimmed.
enum class Transform { None, Trim, TrimUpper };

struct FieldDef {
  std::string_view name;     // "Targa": the control is "txt" + name
  int capacity;              // characters; the slot takes capacity + 1 bytes
  std::string_view caption;  // the label above the control in the editor
  FieldKind kind = FieldKind::Text;
  Transform transform = Transform::None;
};

class RecordLayout {
 public:
  RecordLayout(std::string_view typeName, std::span<const FieldDef> fields);

  std::string_view typeName() const { return typeName_; }
  int size() const { return size_; }
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  const FieldDef& field(int i) const { return fields_[i]; }
  int offset(int i) const { return offsets_[i]; }
  std::span<const FieldDef> fields() const { return fields_; }

  // Index of the field with this name, or -1.
  int indexOf(std::string_view name) const;

 private:
  std::string_view typeName_;
  std::span<const FieldDef> fields_;
  std::vector<int> offsets_;
  int size_ = 0;
};

const RecordLayout& veicoloLayout();      // TVeicolo, 3378 bytes, "Veicoli.pro"
const RecordLayout& delegaLayout();       // TDelega, 3733 bytes, "Deleghe.pro"
const RecordLayout& certificatoLayout();  // TCertificato, 3736 bytes, "yyyy.pra"

inline constexpr std::string_view kVeicoliFile = "Veicoli.pro";
inline constexpr std::string_view kDelegheFile = "Deleghe.pro";
inline constexpr std::string_view kCertificatiExtension = ".pra";

// The texts stored for a ticked and an unticked check box.
inline constexpr std::string_view kSi = "S\xC3\xAC";  // "Sì"
inline constexpr std::string_view kNo = "No";

// The flag rule: "Sì" ticks, "No" clears, anything else leaves the box as it was.
std::optional<bool> flagFromText(std::string_view trimmedText);

// One card in its stored form: the bytes of the record, slot after slot.
class Record {
 public:
  explicit Record(const RecordLayout& layout);

  const RecordLayout& layout() const { return *layout_; }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }

  // The stored Windows-1252 bytes of a slot. A damaged length byte larger than the
  // capacity reads as the capacity, so a slot never reads into its neighbour.
  std::string_view raw(int field) const;
  // The slot as UTF-8 text, trimmed.
  std::string text(int field) const;
  std::string text(std::string_view name) const { return text(layout_->indexOf(name)); }

  // Stores a UTF-8 text: trimmed, converted to Windows-1252, cut to the capacity.
  void setText(int field, std::string_view utf8);
  void setText(std::string_view name, std::string_view utf8) { setText(layout_->indexOf(name), utf8); }

  void clear();

 private:
  const RecordLayout* layout_;
  std::vector<std::uint8_t> bytes_;
};

// Reads the raw slot bytes straight from a record buffer (no copy, no allocation).
std::string_view slotBytes(const RecordLayout& layout, const std::uint8_t* record, int field);

}  // namespace carvetra
