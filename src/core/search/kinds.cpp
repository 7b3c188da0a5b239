#include "core/search/kinds.h"

#include "core/search/cancellation_deadline.h"

namespace carvetra {

std::span<const FieldDef> importedFields(const RecordLayout& source, const ModeAction& action) {
  const auto first = source.find(action.firstImported.view());
  const auto last = source.find(action.lastImported.view());
  if (!first || !last || *last < *first) return {};
  return source.fields().subspan(static_cast<std::size_t>(*first), static_cast<std::size_t>(*last - *first + 1));
}

namespace {

// A vehicle card gives a delegation its vehicle and owner: the 21 fields from Classe to
// DataScaPro. A delegation gives a certificate its vehicle, delegate, owner, company and
// authorisation: the 37 fields from Classe to Autorizzazione.
constexpr std::array kVeicoliModes = {
    ModeAction{"veicoli", Archive::Veicoli},
    ModeAction{"deleghe", Archive::Deleghe, "Classe", "DataScaPro"},
};
constexpr std::array kDelegheModes = {
    ModeAction{"deleghe", Archive::Deleghe},
    ModeAction{"certificati", Archive::Certificati, "Classe", "Autorizzazione"},
};
constexpr std::array kCertificatiModes = {
    ModeAction{"certificati", Archive::Certificati},
};

}  // namespace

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
  static_assert(fieldsKnown(kind));
  return kind;
}

const SearchKind& trovaDeleghe() {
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
  static constexpr PendingKind kind{
      "frmNonFirmate",
      "Riepilogo deleghe da stampare e firmare",
      Archive::Deleghe,
      LineFormat::Delega,
      "Firmata",
      kNo,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const PendingKind& nonConsegnati() {
  static constexpr PendingKind kind{
      "frmNonConsegnati",
      "Riepilogo veicoli non cancellati dal PRA",
      Archive::Certificati,
      LineFormat::Certificato,
      "Cancellato",
      kNo,
      cancellationDeadline,
      "Veicoli in attesa di cancellazione da oltre 30 giorni: ",
      otherDeadlines,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const PendingKind& daRicontattare() {
  static constexpr PendingKind kind{
      "frmDaRicontattare",
      "Riepilogo proprietari da ricontattare",
      Archive::Veicoli,
      LineFormat::VeicoloQuestioni,
      "Ricontatta",
      kSi,
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const ExportKind& expVeicoli() {
  static constexpr ExportKind kind{
      "frmExpVeicoli",
      " Esporta archivio veicoli e proprietari in Microsoft Excel",
      Archive::Veicoli,
      "Veicoli_e_Proprietari.xls",
      "Veicoli e Proprietari",
      {{{"Classe", "Classe veicolo", 180, 200},
        {"Marca", "Marca", 250, 250},
        {"Modello", "Modello", 250, 250},
        {"Targa", "Targa", 150, 180},
        {"Telaio", "Numero telaio", 180, 200},
        {"Imm", "Anno imm.", 120, 150},
        {"Parti", "Parti mancanti", 350, 350},
        {"Proprietario", "Proprietario del mezzo", 280, 280},
        {"CodFiscPro", "Codice fiscale", 180, 180},
        {"ComuneResPro", "Comune di residenza", 250, 250},
        {"ViaPro", "Via e numero civico", 250, 250},
        {"TipoDocPro", "Tipo documento", 250, 250},
        {"NumDocPro", "Numero documento", 180, 200},
        {"EnteRilPro", "Ente di rilascio", 220, 250},
        {"TelCasa", "Tel. casa", 180, 200},
        {"TelUff", "Tel. ufficio", 180, 200},
        {"TelCel", "Tel. cellulare", 180, 200},
        {"Preferenziale", "Tel. preferenziale", 180, 200},
        {"Email", "E-mail", 200, 250},
        {"Iban", "IBAN", 200, 250},
        {"Intestatario", "Intestatario C/C", 250, 250},
        {"Carta", "Carta di credito n.", 250, 250},
        {"ScadeCarta", "Scadenza", 180, 180},
        {"Note", "Note", 350, 350},
        {"Questioni", "Questioni in sospeso", 350, 350}}},
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const ExportKind& expDeleghe() {
  static constexpr ExportKind kind{
      "frmExpDeleghe",
      " Esporta archivio deleghe per demolizioni in Microsoft Excel",
      Archive::Deleghe,
      "Deleghe_per_Demolizioni.xls",
      "Deleghe per Demolizioni",
      {{{"Luogo", "Luogo firma delega", 220, 250},
        {"Data", "Data firma delega", 150, 180},
        {"Classe", "Classe veicolo", 180, 200},
        {"Marca", "Marca", 250, 250},
        {"Modello", "Modello", 250, 250},
        {"Targa", "Targa", 150, 180},
        {"Telaio", "Numero telaio", 180, 200},
        {"Imm", "Anno imm.", 120, 150},
        {"Parti", "Parti mancanti", 350, 350},
        {"Consegnatario", "Soggetto delegato alla demolizione", 280, 280},
        {"CodFiscCon", "Codice fiscale", 180, 180},
        {"ComuneResCon", "Comune di residenza", 250, 250},
        {"ViaCon", "Via e numero civico", 250, 250},
        {"TipoDocCon", "Tipo documento", 250, 250},
        {"NumDocCon", "Numero documento", 180, 200},
        {"EnteRilCon", "Ente di rilascio", 220, 250},
        {"Proprietario", "Proprietario del mezzo", 280, 280},
        {"CodFiscPro", "Codice fiscale", 180, 180},
        {"ComuneResPro", "Comune di residenza", 250, 250},
        {"ViaPro", "Via e numero civico", 250, 250},
        {"TipoDocPro", "Tipo documento", 250, 250},
        {"NumDocPro", "Numero documento", 180, 200},
        {"EnteRilPro", "Ente di rilascio", 220, 250},
        {"Note", "Note", 350, 350},
        {"Firmata", "Firmata", 120, 150}}},
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

const ExportKind& expCertificati() {
  static constexpr ExportKind kind{
      "frmExpCertificati",
      " Esporta archivio Certificati di Rottamazione in Microsoft Excel",
      Archive::Certificati,
      "Certificati_di_Rottamazione.xls",
      "Certificati di Rottamazione",
      {{{"NumCert", "Certificato n.", 180, 200},
        {"Data", "Data rilascio", 150, 180},
        {"Ora", "Ora rilascio", 120, 150},
        {"Classe", "Classe veicolo", 180, 200},
        {"Marca", "Marca", 250, 250},
        {"Modello", "Modello", 250, 250},
        {"Targa", "Targa", 150, 180},
        {"Telaio", "Numero telaio", 180, 200},
        {"Imm", "Anno imm.", 120, 150},
        {"Parti", "Parti mancanti", 350, 350},
        {"Consegnatario", "Soggetto consegnatario del mezzo", 280, 280},
        {"CodFiscCon", "Codice fiscale", 180, 180},
        {"ComuneResCon", "Comune di residenza", 250, 250},
        {"ViaCon", "Via e numero civico", 250, 250},
        {"TipoDocCon", "Tipo documento", 250, 250},
        {"NumDocCon", "Numero documento", 180, 200},
        {"Proprietario", "Proprietario del mezzo", 280, 280},
        {"CodFiscPro", "Codice fiscale", 180, 180},
        {"ComuneResPro", "Comune di residenza", 250, 250},
        {"ViaPro", "Via e numero civico", 250, 250},
        {"TipoDocPro", "Tipo documento", 250, 250},
        {"NumDocPro", "Numero documento", 180, 200},
        {"DataPresa", "Data presa in carico", 180, 180},
        {"Note", "Note", 350, 350},
        {"Cancellato", "Cancellato dal PRA", 150, 180}}},
  };
  static_assert(fieldsKnown(kind));
  return kind;
}

}  // namespace carvetra
