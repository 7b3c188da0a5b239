#pragma once
// The three card layouts. Each record is described once, as a table of fields; the
// codec here, and the editors, searches, exports and documents built on it, all take
// what they need from these tables. The tables are constants the compiler reads, so
// that a field name written anywhere in the program is checked against them when the
// program is built (FieldName below).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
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

// What a text field holds: free text, a short value of known width (a year, a time, a
// postcode, a province, the certificate number) or a day written "dd/mm/yyyy". Short
// values and days are shown centred; a day that is no day of the calendar is questioned
// at Save.
enum class Shape { Free, Short, Date };

// The text a field takes after the user typed text (UTF-8): blanks and control
// characters cut at both ends, and for TrimUpper "a"-"z" turned to capitals (accented
// letters keep their case). None leaves the text as typed.
std::string typedText(std::string_view text, Transform transform);

struct FieldDef {
  std::string_view name;     // "Targa": the control is "txt" + name
  int capacity;              // characters; the slot takes capacity + 1 bytes
  std::string_view caption;  // the label above the control in the editor
  FieldKind kind = FieldKind::Text;
  Transform transform = Transform::None;
  Shape shape = Shape::Free;
};

// A table of fields with the byte offset of each slot, worked out by the compiler.
template <std::size_t N>
struct RecordTable {
  std::array<FieldDef, N> fields;
  std::array<int, N> offsets;
  int size;
};

template <std::size_t N>
consteval RecordTable<N> tableOf(const std::array<FieldDef, N>& fields) {
  RecordTable<N> table{fields, {}, 0};
  for (std::size_t i = 0; i < N; ++i) {
    table.offsets[i] = table.size;
    table.size += fields[i].capacity + 1;
  }
  return table;
}

class FieldName;

class RecordLayout {
 public:
  template <std::size_t N>
  constexpr RecordLayout(std::string_view typeName, const RecordTable<N>& table)
      : typeName_(typeName), fields_(table.fields), offsets_(table.offsets), size_(table.size) {}

  constexpr std::string_view typeName() const { return typeName_; }
  constexpr int size() const { return size_; }
  constexpr int fieldCount() const { return static_cast<int>(fields_.size()); }
  constexpr const FieldDef& field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
  constexpr int offset(int i) const { return offsets_[static_cast<std::size_t>(i)]; }
  constexpr std::span<const FieldDef> fields() const { return fields_; }

  // Index of the field with this name, or nothing: there is no "not found" index that
  // could end up as an offset.
  constexpr std::optional<int> find(std::string_view name) const {
    for (int i = 0; i < fieldCount(); ++i)
      if (fields_[static_cast<std::size_t>(i)].name == name) return i;
    return std::nullopt;
  }
  constexpr bool has(std::string_view name) const { return find(name).has_value(); }
  constexpr bool hasText(std::string_view name) const {
    const auto i = find(name);
    return i && field(*i).kind == FieldKind::Text;
  }
  constexpr bool hasFlag(std::string_view name) const {
    const auto i = find(name);
    return i && field(*i).kind == FieldKind::Flag;
  }

  // Index of a field this record has. A name of another record throws (and in a check
  // the compiler runs, stops the build): it never becomes an offset.
  constexpr int indexOf(FieldName name) const;

 private:
  std::string_view typeName_;
  std::span<const FieldDef> fields_;
  std::span<const int> offsets_;
  int size_;
};

namespace records {

constexpr auto T = FieldKind::Text;
constexpr auto F = FieldKind::Flag;
constexpr auto A = FieldKind::Attachment;
constexpr auto N = Transform::None;
constexpr auto U = Transform::TrimUpper;
constexpr auto M = Transform::Trim;
constexpr auto S = Shape::Short;
constexpr auto D = Shape::Date;

// The vehicle, the person blocks (owner "Pro", delegate or consignee "Con") and the
// attachments are laid out alike in every record that has them. One field a line, as
// in the tables below.
// clang-format off
#define CARVETRA_VEHICLE_FIELDS                          \
  FieldDef{"Classe", 30, "Classe veicolo:", T, N},       \
      FieldDef{"Marca", 50, "Marca:", T, N},             \
      FieldDef{"Modello", 50, "Modello:", T, N},         \
      FieldDef{"Targa", 20, "Targa:", T, U},             \
      FieldDef{"Telaio", 50, "Numero di telaio:", T, N}, \
      FieldDef{"Imm", 4, "Anno imm.", T, N, S},          \
      FieldDef{"Parti", 250, "Parti mancanti:", T, N}

#define CARVETRA_PERSON_FIELDS(P)                                \
  FieldDef{"DataNasc" P, 10, "Data nascita:", T, N, D},          \
      FieldDef{"LuogoNasc" P, 50, "Luogo nascita:", T, N},       \
      FieldDef{"ProvNasc" P, 2, "Prov.", T, U, S},               \
      FieldDef{"CodFisc" P, 16, "Codice fiscale:", T, U},        \
      FieldDef{"ComuneRes" P, 50, "Comune di residenza:", T, N}, \
      FieldDef{"ProvRes" P, 2, "Prov.", T, U, S},                \
      FieldDef{"CapRes" P, 5, "CAP:", T, N, S},                  \
      FieldDef{"Via" P, 120, "Via e numero civico:", T, N},      \
      FieldDef{"TipoDoc" P, 50, "Tipo documento:", T, N},        \
      FieldDef{"NumDoc" P, 30, "Numero:", T, N},                 \
      FieldDef{"EnteRil" P, 50, "Ente rilascio:", T, N},         \
      FieldDef{"DataRil" P, 10, "Data rilascio:", T, N, D},      \
      FieldDef{"DataSca" P, 10, "Data scadenza:", T, N, D}

#define CARVETRA_ATTACHMENT_FIELDS                                                     \
  FieldDef{"File01", 250, "", A, N}, FieldDef{"File02", 250, "", A, N},                \
      FieldDef{"File03", 250, "", A, N}, FieldDef{"Desc01", 250, "", A, N},            \
      FieldDef{"Desc02", 250, "", A, N}, FieldDef{"Desc03", 250, "", A, N}
// clang-format on

inline constexpr auto kVeicolo = tableOf(std::array{
    CARVETRA_VEHICLE_FIELDS,
    FieldDef{"Proprietario", 120, "Cognome e nome:", T, N},
    CARVETRA_PERSON_FIELDS("Pro"),
    FieldDef{"TelCasa", 30, "Tel. casa:", T, N},
    FieldDef{"TelUff", 30, "Tel. ufficio:", T, N},
    FieldDef{"TelCel", 30, "Tel. cellulare:", T, N},
    FieldDef{"Preferenziale", 30, "Tel. preferenziale:", T, N},
    FieldDef{"Email", 50, "E-mail:", T, M},
    FieldDef{"Iban", 27, "IBAN:", T, U},
    FieldDef{"Intestatario", 50, "Intestatario C/C:", T, N},
    FieldDef{"Banca", 50, "Banca:", T, N},
    FieldDef{"Carta", 30, "Carta di credito n.", T, U},
    FieldDef{"ScadeCarta", 30, "Scadenza:", T, N},
    FieldDef{"Note", 250, "Note:", T, N},
    FieldDef{"Questioni", 250, "Questioni in sospeso:", T, N},
    FieldDef{"Ricontatta", 2, "Da ricontattare", F, N},
    CARVETRA_ATTACHMENT_FIELDS,
});

inline constexpr auto kDelega = tableOf(std::array{
    FieldDef{"Luogo", 50, "Luogo firma delega:", T, N},
    FieldDef{"Data", 10, "Data firma delega:", T, N, D},
    CARVETRA_VEHICLE_FIELDS,
    FieldDef{"Consegnatario", 120, "Soggetto delegato alla demolizione:", T, N},
    CARVETRA_PERSON_FIELDS("Con"),
    FieldDef{"Proprietario", 120, "Proprietario del mezzo:", T, N},
    CARVETRA_PERSON_FIELDS("Pro"),
    FieldDef{"Impresa", 250, "Centro di Raccolta:", T, N},
    FieldDef{"Autorizzazione", 120, "Estremi autorizzazione ed Ente rilascio:", T, N},
    FieldDef{"Note", 250, "Note:", T, N},
    FieldDef{"Firmata", 2, "Stampata e firmata", F, N},
    CARVETRA_ATTACHMENT_FIELDS,
});

inline constexpr auto kCertificato = tableOf(std::array{
    FieldDef{"NumCert", 30, "CERTIFICATO DI ROTTAMAZIONE N.", T, N, S},
    FieldDef{"Data", 10, "Data rilascio:", T, N, D},
    FieldDef{"Ora", 5, "Ora rilascio:", T, N, S},
    CARVETRA_VEHICLE_FIELDS,
    FieldDef{"Consegnatario", 120, "Soggetto consegnatario del mezzo:", T, N},
    CARVETRA_PERSON_FIELDS("Con"),
    FieldDef{"Proprietario", 120, "Proprietario del mezzo:", T, N},
    CARVETRA_PERSON_FIELDS("Pro"),
    FieldDef{"Impresa", 250, "Impresa che emette il Certificato:", T, N},
    FieldDef{"Autorizzazione", 120, "Estremi autorizzazione ed Ente rilascio:", T, N},
    FieldDef{"DataPresa", 10, "Data presa in carico:", T, N, D},
    FieldDef{"OraPresa", 5, "Ora presa in carico:", T, N, S},
    FieldDef{"Note", 250, "Note:", T, N},
    FieldDef{"Cancellato", 2, "Cancellato dal PRA", F, N},
    CARVETRA_ATTACHMENT_FIELDS,
});

#undef CARVETRA_VEHICLE_FIELDS
#undef CARVETRA_PERSON_FIELDS
#undef CARVETRA_ATTACHMENT_FIELDS

inline constexpr RecordLayout kVeicoloLayout("TVeicolo", kVeicolo);
inline constexpr RecordLayout kDelegaLayout("TDelega", kDelega);
inline constexpr RecordLayout kCertificatoLayout("TCertificato", kCertificato);

// The sizes the archive files are made of: another program reads the same files.
static_assert(kVeicoloLayout.size() == 3378);
static_assert(kDelegaLayout.size() == 3733);
static_assert(kCertificatoLayout.size() == 3736);

}  // namespace records

constexpr const RecordLayout& veicoloLayout() { return records::kVeicoloLayout; }          // "Veicoli.pro"
constexpr const RecordLayout& delegaLayout() { return records::kDelegaLayout; }            // "Deleghe.pro"
constexpr const RecordLayout& certificatoLayout() { return records::kCertificatoLayout; }  // "yyyy.pra"

constexpr bool isFieldOfAnyRecord(std::string_view name) {
  return veicoloLayout().has(name) || delegaLayout().has(name) || certificatoLayout().has(name);
}

// Called only for a name that no record table holds: it is not constexpr, so reaching
// it while the compiler checks a FieldName stops the build at the misspelt name.
void fieldNameThatNoRecordHas();

// A field name written in the program: a literal that is the name of no field of any
// record does not compile. Descriptions (searches, lists, exports, documents, editors)
// hold their field names in this form; each description is then checked against its
// own record's table as well (see the static_asserts beside them).
class FieldName {
 public:
  constexpr FieldName() = default;  // no field at all

  template <std::size_t Size>
  consteval FieldName(const char (&name)[Size]) : name_(name, Size - 1) {
    if (!isFieldOfAnyRecord(name_)) fieldNameThatNoRecordHas();
  }

  // The name of a field read from a record table, which is a field by construction.
  static constexpr FieldName of(const FieldDef& def) { return FieldName(def.name); }

  constexpr std::string_view view() const { return name_; }
  constexpr bool empty() const { return name_.empty(); }
  constexpr bool operator==(const FieldName& other) const = default;

 private:
  explicit constexpr FieldName(std::string_view name) : name_(name) {}

  std::string_view name_;
};

// Called only for a name that one of the records a FieldOf stands for lacks.
void fieldNameThatTheRecordLacks();

// A field name of one record (or of every record listed): a literal that is no field of
// it does not compile. An editor takes its fields in this form, so that a name of another
// record, which would find no control on its screen, stops the build.
template <const RecordLayout&... Layouts>
class FieldOf {
 public:
  template <std::size_t Size>
  consteval FieldOf(const char (&name)[Size]) : name_(name) {
    if (!(Layouts.has(name_.view()) && ...)) fieldNameThatTheRecordLacks();
  }

  constexpr FieldName name() const { return name_; }

 private:
  FieldName name_;
};

constexpr int RecordLayout::indexOf(FieldName name) const {
  if (const auto i = find(name.view())) return *i;
  throw std::out_of_range("no such field in this record");
}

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
  std::string text(FieldName name) const { return text(layout_->indexOf(name)); }

  // Stores a UTF-8 text: trimmed, converted to Windows-1252, cut to the capacity.
  void setText(int field, std::string_view utf8);
  void setText(FieldName name, std::string_view utf8) { setText(layout_->indexOf(name), utf8); }

  void clear();

 private:
  const RecordLayout* layout_;
  std::vector<std::uint8_t> bytes_;
};

// Reads the raw slot bytes straight from a record buffer (no copy, no allocation).
std::string_view slotBytes(const RecordLayout& layout, const std::uint8_t* record, int field);

}  // namespace carvetra
