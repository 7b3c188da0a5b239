/*
 * Defines the fixed descriptions of the search windows, pending lists and export windows. Each is
 * a function-local static constexpr object returned by reference and checked at build time by
 * static_assert against its archive's record layout. Search kinds carry mode actions, whose field
 * ranges importedFields resolves at run time. Export kinds assemble their columns from shared
 * vehicle, person and issuing-body parts through joined, which stops the build when the parts do
 * not add up to kExportColumns.
 */
#include "core/search/kinds.h"

#include <algorithm>
#include <cstddef>

#include "core/search/cancellation_deadline.h"

namespace carvetra {

// Looks up both named fields in the source layout and returns the contiguous run between them,
// both ends included.
std::span<const FieldDef> importedFields(const RecordLayout& source, const ModeAction& action) {
  const auto first = source.find(action.firstImported.view());
  const auto last = source.find(action.lastImported.view());
  // A name the layout lacks, or a last field before the first, gives an empty span.
  if (!first || !last || *last < *first) return {};
  // First at index 3 and last at 23 gives 23 - 3 + 1 = 21 fields.
  return source.fields().subspan(static_cast<std::size_t>(*first), static_cast<std::size_t>(*last - *first + 1));
}

namespace {

// A vehicle card gives a delegation its vehicle and owner: the 21 fields from Classe to
// DataScaPro. A delegation gives a certificate its vehicle, delegate, owner, company and
// authorisation: the 37 fields from Classe to Autorizzazione.
constexpr std::array kVeicoliModes = {
    ModeAction{Archive::Veicoli},
    ModeAction{Archive::Deleghe, "Classe", "DataScaPro"},
};
constexpr std::array kDelegheModes = {
    ModeAction{Archive::Deleghe},
    ModeAction{Archive::Certificati, "Classe", "Autorizzazione"},
};
// Certificati has a single action with no import range.
constexpr std::array kCertificatiModes = {
    ModeAction{Archive::Certificati},
};

}  // namespace

// Being static constexpr, the object is built at compile time and lives for the whole program, so
// the returned reference never dangles.
const SearchKind& trovaVeicoli() {
  static constexpr SearchKind kind{
      "frmTrovaVeicoli",
      " Trova veicoli e proprietari in archivio",
      "Riepilogo veicoli e proprietari",
      Archive::Veicoli,
      LineFormat::Veicolo,
      {{{"Classe", "Classe veicolo:"},
        {"Imm", "Anno immatricolazione:"},
        {"Marca", "Marca veicolo:"},
        {"Modello", "Modello veicolo:"},
        {"Targa", "Targa:"},
        {"Telaio", "Numero di telaio:"},
        {"Proprietario", "Proprietario del mezzo:"},
        {"CodFiscPro", "Codice fiscale:"},
        {"Questioni", "Questioni in sospeso:"},
        {"Note", "Note:"}}},
      kVeicoliModes,
  };
  // A filter naming a field that is not a text field of the record, or a line format reading
  // another archive, stops the build here instead of failing when the window opens.
  static_assert(fieldsKnown(kind));
  return kind;
}

const SearchKind& trovaDeleghe() {
  // The import into Certificati is checked field by field: each copied field must be a text field
  // of the certificate record.
  static constexpr SearchKind kind{
      "frmTrovaDeleghe",
      " Trova deleghe in archivio",
      "Riepilogo deleghe per demolizioni",
      Archive::Deleghe,
      LineFormat::Delega,
      {{{"Data", "Data firma delega (gg/mm/aaaa):"},
        {"Classe", "Classe veicolo:"},
        {"Marca", "Marca veicolo:"},
        {"Modello", "Modello veicolo:"},
        {"Targa", "Targa:"},
        {"Telaio", "Numero di telaio:"},
        {"Consegnatario", "Soggetto delegato alla demolizione:"},
        {"Proprietario", "Proprietario del mezzo:"},
        {"CodFiscPro", "Codice fiscale del proprietario:"},
        {"Note", "Note:"}}},
      kDelegheModes,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const SearchKind& trovaCertificati() {
  // DataPresa, a filter here, is also the date cancellationDeadline reads first.
  static constexpr SearchKind kind{
      "frmTrovaCertificati",
      " Trova Certificati di Rottamazione in archivio",
      "Riepilogo Certificati di Rottamazione",
      Archive::Certificati,
      LineFormat::Certificato,
      {{{"NumCert", "Certificato di Rottamazione n."},
        {"Data", "Data rilascio (gg/mm/aaaa):"},
        {"Marca", "Marca veicolo:"},
        {"Modello", "Modello veicolo:"},
        {"Targa", "Targa:"},
        {"Telaio", "Numero di telaio:"},
        {"Consegnatario", "Soggetto consegnatario del mezzo:"},
        {"Proprietario", "Proprietario del mezzo:"},
        {"DataPresa", "Data presa in carico (gg/mm/aaaa):"},
        {"Note", "Note:"}}},
      kCertificatiModes,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const PendingKind& nonFirmate() {
  // No deadline is given, so the function pointers keep their null defaults.
  static constexpr PendingKind kind{
      "frmNonFirmate", "Riepilogo deleghe da stampare e firmare", Archive::Deleghe, LineFormat::Delega, "Firmata", kNo,
  };
  // The flag field must be a flag of the Deleghe record, and the Delega line format must read that
  // same record.
  static_assert(fieldsKnown(kind));
  return kind;
}

const PendingKind& nonConsegnati() {
  // The only pending list with a deadline. cancellationDeadline classes each listed certificate,
  // and otherDeadlines supplies the lines under the count.
  static constexpr PendingKind kind{
      "frmNonConsegnati",   "Riepilogo veicoli non cancellati dal PRA",
      Archive::Certificati, LineFormat::Certificato,
      "Cancellato",         kNo,
      cancellationDeadline, "Veicoli in attesa di cancellazione da oltre 30 giorni: ",
      otherDeadlines,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const PendingKind& daRicontattare() {
  // Cards are listed when Ricontatta holds exactly kSi, unlike the other two lists, which list on
  // kNo.
  static constexpr PendingKind kind{
      "frmDaRicontattare", "Riepilogo proprietari da ricontattare",
      Archive::Veicoli,    LineFormat::VeicoloQuestioni,
      "Ricontatta",        kSi,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

namespace {

// The export columns the three archives share: the vehicle, and a person (the owner, the
// delegate, the consignee) with the same captions whichever person it is.
constexpr std::array<ExportColumn, 7> kVehicleColumns = {{
    {"Classe", "Classe veicolo", 180, 200},
    {"Marca", "Marca", 250, 250},
    {"Modello", "Modello", 250, 250},
    {"Targa", "Targa", 150, 180},
    {"Telaio", "Numero telaio", 180, 200},
    {"Imm", "Anno imm.", 120, 150},
    {"Parti", "Parti mancanti", 350, 350},
}};

// The six field names of one person, so that the owner and consignee columns come from the same
// builder.
struct PersonFields {
  FieldName name, codFisc, comuneRes, via, tipoDoc, numDoc;
};

// Each column gives grid width, then file width; only the caption of the name column differs
// between persons.
constexpr std::array<ExportColumn, 6> personColumns(const PersonFields& f, std::string_view nameCaption) {
  return {{
      {f.name, nameCaption, 280, 280},
      {f.codFisc, "Codice fiscale", 180, 180},
      {f.comuneRes, "Comune di residenza", 250, 250},
      {f.via, "Via e numero civico", 250, 250},
      {f.tipoDoc, "Tipo documento", 250, 250},
      {f.numDoc, "Numero documento", 180, 200},
  }};
}

// The issuing-body column stands apart because the certificate export has none; the other exports
// place it after each person.
constexpr std::array<ExportColumn, 1> enteRilascio(FieldName field) {
  return {{{field, "Ente di rilascio", 220, 250}}};
}

constexpr PersonFields kOwner = {"Proprietario", "CodFiscPro", "ComuneResPro", "ViaPro", "TipoDocPro", "NumDocPro"};
constexpr PersonFields kConsignee = {"Consegnatario", "CodFiscCon", "ComuneResCon",
                                     "ViaCon",        "TipoDocCon", "NumDocCon"};
constexpr std::string_view kOwnerCaption = "Proprietario del mezzo";

// The columns of an export, part after part; they must make up the whole sheet.
template <std::size_t... N>
constexpr std::array<ExportColumn, kExportColumns> joined(const std::array<ExportColumn, N>&... parts) {
  // A fold over the part sizes, such as 7 + 6 + 1 + 11 = 25 for vehicles; any other total stops
  // the build.
  static_assert((N + ...) == kExportColumns, "an export has exactly kExportColumns columns");
  // The array starts value-initialised, then each part is copied in its turn.
  std::array<ExportColumn, kExportColumns> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return all;
}

}  // namespace

// Vehicle, then owner with issuing body, then phones, e-mail, payment details, notes and open
// questions: 7 + 6 + 1 + 11 = 25.
const ExportKind& expVeicoli() {
  static constexpr ExportKind kind{
      "frmExpVeicoli",
      " Esporta archivio veicoli e proprietari in Microsoft Excel",
      Archive::Veicoli,
      "Veicoli_e_Proprietari.xls",
      "Veicoli e Proprietari",
      joined(kVehicleColumns, personColumns(kOwner, kOwnerCaption), enteRilascio("EnteRilPro"),
             std::array<ExportColumn, 11>{{{"TelCasa", "Tel. casa", 180, 200},
                                           {"TelUff", "Tel. ufficio", 180, 200},
                                           {"TelCel", "Tel. cellulare", 180, 200},
                                           {"Preferenziale", "Tel. preferenziale", 180, 200},
                                           {"Email", "E-mail", 200, 250},
                                           {"Iban", "IBAN", 200, 250},
                                           {"Intestatario", "Intestatario C/C", 250, 250},
                                           {"Carta", "Carta di credito n.", 250, 250},
                                           {"ScadeCarta", "Scadenza", 180, 180},
                                           {"Note", "Note", 350, 350},
                                           {"Questioni", "Questioni in sospeso", 350, 350}}}),
  };
  // A column passes when its field is either a text or a flag field of the record, so flags such
  // as Firmata can be exported.
  static_assert(fieldsKnown(kind));
  return kind;
}

// Place and date, vehicle, delegate with issuing body, owner with issuing body, then note and the
// Firmata flag: 2 + 7 + 6 + 1 + 6 + 1 + 2 = 25.
const ExportKind& expDeleghe() {
  static constexpr ExportKind kind{
      "frmExpDeleghe",
      " Esporta archivio deleghe per demolizioni in Microsoft Excel",
      Archive::Deleghe,
      "Deleghe_per_Demolizioni.xls",
      "Deleghe per Demolizioni",
      joined(std::array<ExportColumn, 2>{{{"Luogo", "Luogo firma delega", 220, 250},
                                          {"Data", "Data firma delega", 150, 180}}},
             kVehicleColumns, personColumns(kConsignee, "Soggetto delegato alla demolizione"),
             enteRilascio("EnteRilCon"), personColumns(kOwner, kOwnerCaption), enteRilascio("EnteRilPro"),
             std::array<ExportColumn, 2>{{{"Note", "Note", 350, 350}, {"Firmata", "Firmata", 120, 150}}}),
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

// Number, date and time, vehicle, consignee and owner without issuing bodies, then DataPresa, note
// and the Cancellato flag: 3 + 7 + 6 + 6 + 3 = 25.
const ExportKind& expCertificati() {
  static constexpr ExportKind kind{
      "frmExpCertificati",
      " Esporta archivio Certificati di Rottamazione in Microsoft Excel",
      Archive::Certificati,
      "Certificati_di_Rottamazione.xls",
      "Certificati di Rottamazione",
      joined(std::array<ExportColumn, 3>{{{"NumCert", "Certificato n.", 180, 200},
                                          {"Data", "Data rilascio", 150, 180},
                                          {"Ora", "Ora rilascio", 120, 150}}},
             kVehicleColumns, personColumns(kConsignee, "Soggetto consegnatario del mezzo"),
             personColumns(kOwner, kOwnerCaption),
             std::array<ExportColumn, 3>{{{"DataPresa", "Data presa in carico", 180, 180},
                                          {"Note", "Note", 350, 350},
                                          {"Cancellato", "Cancellato dal PRA", 150, 180}}}),
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

}  // namespace carvetra
