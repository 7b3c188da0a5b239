#include "core/archive/record.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/archive/text.h"

namespace carvetra {

namespace {

constexpr auto T = FieldKind::Text;
constexpr auto F = FieldKind::Flag;
constexpr auto A = FieldKind::Attachment;
constexpr auto N = Transform::None;
constexpr auto U = Transform::TrimUpper;
constexpr auto M = Transform::Trim;

// The vehicle, the person blocks (owner "Pro", delegate or consignee "Con") and the
// attachments are laid out alike in every record that has them.
#define CARVETRA_VEHICLE_FIELDS                                  \
  FieldDef{"Classe", 30, "Classe veicolo:", T, N},               \
      FieldDef{"Marca", 50, "Marca:", T, N},                     \
      FieldDef{"Modello", 50, "Modello:", T, N},                 \
      FieldDef{"Targa", 20, "Targa:", T, U},                     \
      FieldDef{"Telaio", 50, "Numero di telaio:", T, N},         \
      FieldDef{"Imm", 4, "Anno imm.", T, N},                     \
      FieldDef{"Parti", 250, "Parti mancanti:", T, N}

#define CARVETRA_PERSON_FIELDS(S)                                \
  FieldDef{"DataNasc" S, 10, "Data nascita:", T, N},             \
      FieldDef{"LuogoNasc" S, 50, "Luogo nascita:", T, N},       \
      FieldDef{"ProvNasc" S, 2, "Prov.", T, U},                  \
      FieldDef{"CodFisc" S, 16, "Codice fiscale:", T, U},        \
      FieldDef{"ComuneRes" S, 50, "Comune di residenza:", T, N}, \
      FieldDef{"ProvRes" S, 2, "Prov.", T, U},                   \
      FieldDef{"CapRes" S, 5, "CAP:", T, N},                     \
      FieldDef{"Via" S, 120, "Via e numero civico:", T, N},      \
      FieldDef{"TipoDoc" S, 50, "Tipo documento:", T, N},        \
      FieldDef{"NumDoc" S, 30, "Numero:", T, N},                 \
      FieldDef{"EnteRil" S, 50, "Ente rilascio:", T, N},         \
      FieldDef{"DataRil" S, 10, "Data rilascio:", T, N},         \
      FieldDef{"DataSca" S, 10, "Data scadenza:", T, N}

#define CARVETRA_ATTACHMENT_FIELDS                                                     \
  FieldDef{"File01", 250, "", A, N}, FieldDef{"File02", 250, "", A, N},                \
      FieldDef{"File03", 250, "", A, N}, FieldDef{"Desc01", 250, "", A, N},            \
      FieldDef{"Desc02", 250, "", A, N}, FieldDef{"Desc03", 250, "", A, N}

constexpr std::array kVeicolo = {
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
};

constexpr std::array kDelega = {
    FieldDef{"Luogo", 50, "Luogo firma delega:", T, N},
    FieldDef{"Data", 10, "Data firma delega:", T, N},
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
};

constexpr std::array kCertificato = {
    FieldDef{"NumCert", 30, "CERTIFICATO DI ROTTAMAZIONE N.", T, N},
    FieldDef{"Data", 10, "Data rilascio:", T, N},
    FieldDef{"Ora", 5, "Ora rilascio:", T, N},
    CARVETRA_VEHICLE_FIELDS,
    FieldDef{"Consegnatario", 120, "Soggetto consegnatario del mezzo:", T, N},
    CARVETRA_PERSON_FIELDS("Con"),
    FieldDef{"Proprietario", 120, "Proprietario del mezzo:", T, N},
    CARVETRA_PERSON_FIELDS("Pro"),
    FieldDef{"Impresa", 250, "Impresa che emette il Certificato:", T, N},
    FieldDef{"Autorizzazione", 120, "Estremi autorizzazione ed Ente rilascio:", T, N},
    FieldDef{"DataPresa", 10, "Data presa in carico:", T, N},
    FieldDef{"OraPresa", 5, "Ora presa in carico:", T, N},
    FieldDef{"Note", 250, "Note:", T, N},
    FieldDef{"Cancellato", 2, "Cancellato dal PRA", F, N},
    CARVETRA_ATTACHMENT_FIELDS,
};

#undef CARVETRA_VEHICLE_FIELDS
#undef CARVETRA_PERSON_FIELDS
#undef CARVETRA_ATTACHMENT_FIELDS

}  // namespace

RecordLayout::RecordLayout(std::string_view typeName, std::span<const FieldDef> fields)
    : typeName_(typeName), fields_(fields) {
  offsets_.reserve(fields.size());
  for (const auto& f : fields) {
    offsets_.push_back(size_);
    size_ += f.capacity + 1;
  }
}

int RecordLayout::indexOf(std::string_view name) const {
  for (int i = 0; i < fieldCount(); ++i)
    if (fields_[i].name == name) return i;
  return -1;
}

const RecordLayout& veicoloLayout() {
  static const RecordLayout layout("TVeicolo", kVeicolo);
  return layout;
}

const RecordLayout& delegaLayout() {
  static const RecordLayout layout("TDelega", kDelega);
  return layout;
}

const RecordLayout& certificatoLayout() {
  static const RecordLayout layout("TCertificato", kCertificato);
  return layout;
}

std::optional<bool> flagFromText(std::string_view trimmedText) {
  if (trimmedText == kSi) return true;
  if (trimmedText == kNo) return false;
  return std::nullopt;
}

std::string_view slotBytes(const RecordLayout& layout, const std::uint8_t* record, int field) {
  const std::uint8_t* slot = record + layout.offset(field);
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
  std::memset(slot, 0, cap + 1);
  slot[0] = static_cast<std::uint8_t>(len);
  std::memcpy(slot + 1, bytes.data(), len);
}

void Record::clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

}  // namespace carvetra
