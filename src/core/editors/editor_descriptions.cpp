/*
 * Describes, as compile-time constant tables, how the vehicle, delegation and certificate editors
 * differ: the sections that split each record, required fields with their messages, the button
 * bar, hints, side buttons, calendar fields and section pictures. Each EditorDescription ties
 * these tables to its record layout through spans. Static assertions run the header's checks on
 * all three descriptions, so a table naming an unknown field, duplicating a bar action or key, or
 * hinting a missing control fails the build. typicalValue gives the value by which fields are
 * sized, and isKeptField matches names against kDefaultKeys.
 */
#include "core/editors/editor_descriptions.h"

#include <array>

#include "core/settings/settings_keys.h"

namespace carvetra {

namespace {

using namespace std::string_view_literals;

// The lines of each section, by the field that begins each line after the first.
constexpr FieldName kVeicoloLines[] = {"Modello", "Telaio"};
// Like kVeicoloLines, but Parti also begins a line; the vehicle editor uses it, while the other
// two editors use kVeicoloLines over the same Classe to Parti span.
constexpr FieldName kVeicoloLongLines[] = {"Modello", "Telaio", "Parti"};
// Each start must lie after the section's first field and after the previous start, and no further
// than its last field, as fieldsKnown checks.
constexpr FieldName kProprietarioLines[] = {"DataNascPro", "CodFiscPro", "ComuneResPro",
                                            "ViaPro",      "TipoDocPro", "EnteRilPro"};
// The delegate's or consignee's lines mirror the owner's, field for field, with the Con suffix in
// place of Pro.
constexpr FieldName kConsegnatarioLines[] = {"DataNascCon", "CodFiscCon", "ComuneResCon",
                                             "ViaCon",      "TipoDocCon", "EnteRilCon"};
// Email, Banca and Note each start a line after the one opening at TelCasa, and must appear in
// rising record order.
constexpr FieldName kRecapitiLines[] = {"Email", "Banca", "Note"};
constexpr FieldName kCentroLines[] = {"Note"};
constexpr FieldName kImpresaLines[] = {"DataPresa"};

// Together the sections must cover every field of the record but the attachments, contiguously and
// in record order. Each first field must be the one after the previous section's last, or
// fieldsKnown fails the build.
constexpr std::array kVeicoliSections = {
    EditorSection{"panVeicolo", "Dati del veicolo", "Classe", "Parti", kVeicoloLongLines},
    EditorSection{"panProprietario", "Dati del proprietario", "Proprietario", "DataScaPro", kProprietarioLines},
    EditorSection{"panRecapiti", "Recapiti, dati bancari e note", "TelCasa", "Ricontatta", kRecapitiLines},
};

// The signature section gives no lineStarts, so it takes the empty default and lays Luogo to Data
// on a single line.
constexpr std::array kDelegheSections = {
    EditorSection{"panFirma", "Firma della delega", "Luogo", "Data"},
    EditorSection{"panVeicolo", "Veicolo da demolire", "Classe", "Parti", kVeicoloLines},
    EditorSection{"panDelegato", "Soggetto delegato alla demolizione", "Consegnatario", "DataScaCon",
                  kConsegnatarioLines},
    EditorSection{"panProprietario", "Proprietario del mezzo", "Proprietario", "DataScaPro", kProprietarioLines},
    EditorSection{"panCentro", "Centro di Raccolta", "Impresa", "Firmata", kCentroLines},
};

// The certificate's own section, NumCert to Ora, comes first. The company section runs on to
// Cancellato, the editor's flag, and starts a new line at DataPresa.
constexpr std::array kCertificatiSections = {
    EditorSection{"panCertificato", "Certificato", "NumCert", "Ora"},
    EditorSection{"panVeicolo", "Veicolo da demolire", "Classe", "Parti", kVeicoloLines},
    EditorSection{"panConsegnatario", "Soggetto consegnatario del mezzo", "Consegnatario", "DataScaCon",
                  kConsegnatarioLines},
    EditorSection{"panProprietario", "Proprietario del mezzo", "Proprietario", "DataScaPro", kProprietarioLines},
    EditorSection{"panImpresa", "Impresa e presa in carico", "Impresa", "Cancellato", kImpresaLines},
};

// A required field must be a text field of the editor's record, or fieldsKnown fails the build;
// each message names what is missing for this kind of card.
constexpr std::array kVeicoliRequired = {
    RequiredField{"Marca", "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo rottamato."},
    RequiredField{"Modello",
                  "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo rottamato."},
    RequiredField{"Targa", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo rottamato."},
    RequiredField{"Proprietario",
                  "Attenzione: per salvare la scheda è necessario indicare il nome del proprietario "
                  "del veicolo rottamato."},
};

// Delegations require more than vehicle cards: the place and date of signature, the class, the
// chassis and the delegate as well.
constexpr std::array kDelegheRequired = {
    RequiredField{"Luogo", "Attenzione: per salvare la delega è necessario indicare il luogo della firma."},
    RequiredField{"Data", "Attenzione: per salvare la delega è necessario indicare la data delle firma."},
    RequiredField{"Classe",
                  "Attenzione: per salvare la delega è necessario indicare la classe del veicolo da demolire."},
    RequiredField{"Marca", "Attenzione: per salvare la delega è necessario indicare la marca del veicolo da demolire."},
    RequiredField{"Modello",
                  "Attenzione: per salvare la delega è necessario indicare il modello del veicolo da demolire."},
    RequiredField{"Targa", "Attenzione: per salvare la delega è necessario indicare la targa del veicolo da demolire."},
    RequiredField{"Telaio",
                  "Attenzione: per salvare la delega è necessario indicare il numero di telaio del veicolo "
                  "da demolire."},
    RequiredField{"Consegnatario",
                  "Attenzione: per salvare la delega è necessario indicare il nome del soggetto "
                  "delegato alla demolizione."},
};

// The macro joins the fixed opening, the text and the full stop by adjacent-literal concatenation,
// so what must be a string literal.
#define CERT_REQUIRED(field, what) \
  RequiredField { field, "Attenzione: per salvare il Certificato di Rottamazione è necessario indicare " what "." }
constexpr std::array kCertificatiRequired = {
    CERT_REQUIRED("NumCert", "il numero progressivo del documento"),
    CERT_REQUIRED("Data", "la data di rilascio del documento"),
    CERT_REQUIRED("Ora", "l'ora di rilascio del documento"),
    CERT_REQUIRED("Classe", "la classe del veicolo da demolire"),
    CERT_REQUIRED("Marca", "la marca del veicolo da demolire"),
    CERT_REQUIRED("Modello", "il modello del veicolo da demolire"),
    CERT_REQUIRED("Targa", "la targa del veicolo da demolire"),
    CERT_REQUIRED("Telaio", "il numero di telaio del veicolo da demolire"),
    CERT_REQUIRED("Consegnatario", "il nome del soggetto consegnatario del mezzo"),
    CERT_REQUIRED("DataPresa", "la data di presa in carico del mezzo"),
    CERT_REQUIRED("OraPresa", "l'ora di presa in carico del mezzo"),
};
#undef CERT_REQUIRED

// The bars, left to right. A button the three editors share has the same picture, name,
// action and key in each; only the hint speaks of the editor's own cards.
using enum BarAction;
constexpr std::string_view kGuidaHint = "Visualizza la guida in linea.";
constexpr std::string_view kEsciHint = "Esci dalla schermata di lavoro corrente.";
// The position label has an empty picture, name, hint and key. barWellFormed requires the
// Posizione entry, and only it, to have no picture, and requires every bar to hold it.
constexpr BarButton kPosizione{"lblPosizione", "", "", false, "", Posizione, ""};

// barWellFormed rejects any two places sharing an action, a control name or a non-empty key, so a
// new button needs an unused key. An empty key gives no shortcut.
constexpr std::array kVeicoliBar = {
    BarButton{"cmdNuovo", "nuovo", "Nuovo", false, "Prepara la schermata per la registrazione di una nuova scheda.",
              Nuovo, "Ctrl+N"},
    BarButton{"cmdSalva", "salva", "Salva", false, "Salva la scheda corrente in archivio.", Salva, "Ctrl+S"},
    BarButton{"cmdTrova", "trova", "Trova", false, "Trova una scheda in archivio.", Trova, "Ctrl+F"},
    BarButton{"cmdRicontatta", "telefono", "Da ricontattare", false,
              "Visualizza il riepilogo dei proprietari dei veicoli da ricontattare.", Riepilogo, ""},
    BarButton{"cmdFile", "allega", "Allega file", true, "Allega file alla scheda corrente.", Allega, ""},
    BarButton{"cmdStampa", "stampa", "Stampa", true, "Stampa la scheda corrente.", Stampa, "Ctrl+P"},
    BarButton{"cmdPrimo", "primo", "Primo", false, "Visualizza la prima scheda in archivio.", Primo, "Ctrl+Home"},
    BarButton{"cmdIndietro", "indietro", "Indietro", false, "Visualizza la scheda precedente in archivio.", Indietro,
              "Ctrl+PgUp"},
    kPosizione,
    BarButton{"cmdAvanti", "avanti", "Avanti", false, "Visualizza la scheda successiva in archivio.", Avanti,
              "Ctrl+PgDown"},
    BarButton{"cmdUltimo", "ultimo", "Ultimo", false, "Visualizza l'ultima scheda in archivio.", Ultimo, "Ctrl+End"},
    BarButton{"cmdEsporta", "esporta", "Esporta", false, "Esporta le schede in archivio in un file di Microsoft Excel.",
              Esporta, ""},
    BarButton{"cmdGuida", "guida", "Guida", false, kGuidaHint, Guida, "F1"},
    BarButton{"cmdEsci", "esci", "Esci", false, kEsciHint, Esci, ""},
};

// The delegation bar drops the contact list, adds Importa and Anteprima, and puts its unsigned
// list on Riepilogo. Allega, Anteprima and Stampa are the wide buttons.
constexpr std::array kDelegheBar = {
    BarButton{"cmdNuovo", "nuovo", "Nuovo", false, "Prepara la schermata per la registrazione di una nuova delega.",
              Nuovo, "Ctrl+N"},
    BarButton{"cmdSalva", "salva", "Salva", false, "Salva la delega corrente in archivio.", Salva, "Ctrl+S"},
    BarButton{"cmdTrova", "trova", "Trova", false, "Trova una delega in archivio.", Trova, "Ctrl+F"},
    BarButton{"cmdFile", "allega", "Allega file", true, "Allega file alla delega corrente.", Allega, ""},
    BarButton{"cmdImporta", "importa", "Importa", false, "Importa i dati dall'archivio dei veicoli e proprietari.",
              Importa, ""},
    BarButton{"cmdNonFirmate", "riepilogo", "Da firmare", false,
              "Visualizza il riepilogo delle deleghe non ancora stampate e firmate.", Riepilogo, ""},
    BarButton{"cmdAnteprima", "anteprima", "Anteprima", true, "Visualizza l'anteprima di stampa della delega corrente.",
              Anteprima, ""},
    BarButton{"cmdStampa", "stampa", "Stampa", true, "Stampa la delega corrente.", Stampa, "Ctrl+P"},
    BarButton{"cmdPrimo", "primo", "Primo", false, "Visualizza la prima delega in archivio.", Primo, "Ctrl+Home"},
    BarButton{"cmdIndietro", "indietro", "Indietro", false, "Visualizza la delega precedente in archivio.", Indietro,
              "Ctrl+PgUp"},
    kPosizione,
    BarButton{"cmdAvanti", "avanti", "Avanti", false, "Visualizza la delega successiva in archivio.", Avanti,
              "Ctrl+PgDown"},
    BarButton{"cmdUltimo", "ultimo", "Ultimo", false, "Visualizza l'ultima delega in archivio.", Ultimo, "Ctrl+End"},
    BarButton{"cmdEsporta", "esporta", "Esporta", false,
              "Esporta le deleghe in archivio in un file di Microsoft Excel.", Esporta, ""},
    BarButton{"cmdGuida", "guida", "Guida", false, kGuidaHint, Guida, "F1"},
    BarButton{"cmdEsci", "esci", "Esci", false, kEsciHint, Esci, ""},
};

// Follows the delegation bar's order but puts the list of vehicles not yet cancelled on Riepilogo.
// It is the only bar with Numerazione, placed after Esporta.
constexpr std::array kCertificatiBar = {
    BarButton{"cmdNuovo", "nuovo", "Nuovo", false,
              "Prepara la schermata per la registrazione di un nuovo Certificato di Rottamazione.", Nuovo, "Ctrl+N"},
    BarButton{"cmdSalva", "salva", "Salva", false, "Salva il Certificato di Rottamazione corrente in archivio.", Salva,
              "Ctrl+S"},
    BarButton{"cmdTrova", "trova", "Trova", false, "Trova un Certificato di Rottamazione in archivio.", Trova,
              "Ctrl+F"},
    BarButton{"cmdFile", "allega", "Allega file", true, "Allega file al Certificato di Rottamazione corrente.", Allega,
              ""},
    BarButton{"cmdImporta", "importa", "Importa", false, "Importa i dati dall'archivio delle deleghe per demolizioni.",
              Importa, ""},
    BarButton{"cmdNonConsegnati", "riepilogo", "Da cancellare", false,
              "Visualizza il riepilogo dei veicoli non ancora cancellati dal PRA.", Riepilogo, ""},
    BarButton{"cmdAnteprima", "anteprima", "Anteprima", true,
              "Visualizza l'anteprima di stampa del Certificato di Rottamazione corrente.", Anteprima, ""},
    BarButton{"cmdStampa", "stampa", "Stampa", true, "Stampa il Certificato di Rottamazione corrente.", Stampa,
              "Ctrl+P"},
    BarButton{"cmdPrimo", "primo", "Primo", false, "Visualizza il primo Certificato di Rottamazione in archivio.",
              Primo, "Ctrl+Home"},
    BarButton{"cmdIndietro", "indietro", "Indietro", false,
              "Visualizza il Certificato di Rottamazione precedente in archivio.", Indietro, "Ctrl+PgUp"},
    kPosizione,
    BarButton{"cmdAvanti", "avanti", "Avanti", false,
              "Visualizza il Certificato di Rottamazione successivo in archivio.", Avanti, "Ctrl+PgDown"},
    BarButton{"cmdUltimo", "ultimo", "Ultimo", false, "Visualizza l'ultimo Certificato di Rottamazione in archivio.",
              Ultimo, "Ctrl+End"},
    BarButton{"cmdEsporta", "esporta", "Esporta", false,
              "Esporta i Certificati di Rottamazione in archivio in un file di Microsoft Excel.", Esporta, ""},
    BarButton{"cmdNumerazione", "numerazione", "Numerazione", false,
              "Imposta il numero iniziale per la numerazione dei Certificati di Rottamazione.", Numerazione, ""},
    BarButton{"cmdGuida", "guida", "Guida", false, kGuidaHint, Guida, "F1"},
    BarButton{"cmdEsci", "esci", "Esci", false, kEsciHint, Esci, ""},
};

// A hint's control must be "txt" plus a text field, "chk" plus the flag, or one of the editor's
// side buttons, and its text must not be empty, as hintsKnown checks.
constexpr std::array kVeicoliHints = {
    Hint{"btnCodFiscPro", "Controlla il codice fiscale."},
    Hint{"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    Hint{"btnIban", "Controlla l'IBAN."},
    Hint{"btnCarta", "Controlla il numero di carta di credito."},
    Hint{"chkRicontatta", "Spunta questa casella per annotare che il proprietario del mezzo deve essere ricontattato."},
};

// txtData shares kCalendarHint, matching Data's place among this editor's calendar fields.
constexpr std::array kDelegheHints = {
    Hint{"btnCancellaCon", "Cancella i dati relativi al soggetto delegato alla demolizione."},
    Hint{"btnCodFiscCon", "Controlla il codice fiscale."},
    Hint{"btnCodFiscPro", "Controlla il codice fiscale."},
    Hint{"txtData", kCalendarHint},
    Hint{"chkFirmata", "Spunta questa casella per indicare che la delega è stata stampata su carta e firmata."},
};

// Both calendar fields get kCalendarHint. chkCancellato names the certificate flag, and the btn
// controls must match kPersoneSide.
constexpr std::array kCertificatiHints = {
    Hint{"btnCancellaCon", "Cancella i dati relativi al soggetto consegnatario del mezzo."},
    Hint{"btnCodFiscCon", "Controlla il codice fiscale."},
    Hint{"btnCodFiscPro", "Controlla il codice fiscale."},
    Hint{"txtData", kCalendarHint},
    Hint{"txtDataPresa", kCalendarHint},
    Hint{"chkCancellato",
         "Spunta questa casella per indicare che la richiesta di cancellazione del veicolo dal PRA "
         "è stata presentata."},
};

// Each button's field must be a text field of the vehicle record, or fieldsKnown fails; every
// control here also has a hint in kVeicoliHints.
constexpr std::array kVeicoliSide = {
    SideButton{"btnCodFiscPro", "CodFiscPro", "codice_fiscale", SideAction::ControllaCodice},
    SideButton{"btnEmail", "Email", "email", SideAction::ScriviEmail},
    SideButton{"btnIban", "Iban", "iban", SideAction::ControllaIban},
    SideButton{"btnCarta", "Carta", "carta", SideAction::ControllaCarta},
};
// Shared by the delegation and certificate editors, whose records both hold the Con and Pro
// fields. btnCancellaCon is keyed to Consegnatario, but its action empties all of the delegate's
// or consignee's fields.
constexpr std::array kPersoneSide = {
    SideButton{"btnCancellaCon", "Consegnatario", "gomma", SideAction::CancellaConsegnatario},
    SideButton{"btnCodFiscCon", "CodFiscCon", "codice_fiscale", SideAction::ControllaCodice},
    SideButton{"btnCodFiscPro", "CodFiscPro", "codice_fiscale", SideAction::ControllaCodice},
};

// The vehicle, the telephone of the contacts and the company beside their sections' titles.
constexpr std::array kVeicoliPictures = {SectionPicture{"panVeicolo", "veicolo"},
                                         SectionPicture{"panRecapiti", "telefono"}};
// Each picture must name a section of its own editor and must not be empty, as
// sectionPicturesKnown checks.
constexpr std::array kDeleghePictures = {SectionPicture{"panVeicolo", "veicolo"},
                                         SectionPicture{"panCentro", "impresa"}};
constexpr std::array kCertificatiPictures = {SectionPicture{"panVeicolo", "veicolo"},
                                             SectionPicture{"panImpresa", "impresa"}};

// A calendar field must be a Date-shaped text field, and its target must match both the editor's
// archive and the field, so a target cannot move between editors.
constexpr std::array kDelegheCalendar = {CalendarField{"Data", CalendarTarget::DelegheData}};
constexpr std::array kCertificatiCalendar = {CalendarField{"Data", CalendarTarget::CertificatiData},
                                             CalendarField{"DataPresa", CalendarTarget::CertificatiDataPresa}};

}  // namespace

// A positional aggregate in EditorDescription's member order: layout, archive, flag field,
// sections, required fields, the updated, inserted and ready texts, bar, hints, side buttons,
// calendar fields and pictures. The vehicle editor has no calendar fields, so {} gives an empty
// span.
constexpr EditorDescription kVeicoliEditor{
    veicoloLayout(),
    Archive::Veicoli,
    "Ricontatta",
    kVeicoliSections,
    kVeicoliRequired,
    "Le modifiche apportate alla scheda corrente sono state salvate in archivio.",
    "La scheda corrente è stata inserita in archivio.",
    "Pronto per archiviare una nuova scheda...",
    kVeicoliBar,
    kVeicoliHints,
    kVeicoliSide,
    {},
    kVeicoliPictures,
};

// The delegation editor's flag is Firmata, which also ends its Centro di Raccolta section.
constexpr EditorDescription kDelegheEditor{
    delegaLayout(),
    Archive::Deleghe,
    "Firmata",
    kDelegheSections,
    kDelegheRequired,
    "Le modifiche apportate alla delega corrente sono state salvate in archivio.",
    "La delega corrente è stata inserita in archivio.",
    "Pronto per archiviare una nuova delega",
    kDelegheBar,
    kDelegheHints,
    kPersoneSide,
    kDelegheCalendar,
    kDeleghePictures,
};

// The certificate editor shares kPersoneSide with delegations; its flag, Cancellato, closes its
// company section.
constexpr EditorDescription kCertificatiEditor{
    certificatoLayout(),
    Archive::Certificati,
    "Cancellato",
    kCertificatiSections,
    kCertificatiRequired,
    "Le modifiche apportate al Certificato di Rottamazione corrente sono state salvate in archivio.",
    "Il Certificato di Rottamazione corrente è stato inserito in archivio.",
    "Pronto per archiviare un nuovo Certificato di Rottamazione...",
    kCertificatiBar,
    kCertificatiHints,
    kPersoneSide,
    kCertificatiCalendar,
    kCertificatiPictures,
};

// These checks run at compile time over the constant tables. A description that names an unknown
// field, breaks record order, or duplicates an action, control or key stops the build instead of
// failing at run time.
static_assert(fieldsKnown(kVeicoliEditor) && fieldsKnown(kDelegheEditor) && fieldsKnown(kCertificatiEditor));
static_assert(barWellFormed(kVeicoliEditor) && barWellFormed(kDelegheEditor) && barWellFormed(kCertificatiEditor));
// hintsKnown and sectionPicturesKnown read sideButtons and sections, so those tables and these
// checks must change together.
static_assert(hintsKnown(kVeicoliEditor) && hintsKnown(kDelegheEditor) && hintsKnown(kCertificatiEditor));
static_assert(sectionPicturesKnown(kVeicoliEditor) && sectionPicturesKnown(kDelegheEditor) &&
              sectionPicturesKnown(kCertificatiEditor));

// The delegation editor remembers every default; the certificate editor those it has,
// all but the place of signature.
constexpr bool defaultsKnown() {
  // Each kDefaultKeys field must be a text field of the delegation record; only Luogo may be
  // absent from the certificate record.
  for (const DefaultKey& key : kDefaultKeys) {
    if (!delegaLayout().hasText(key.field.view())) return false;
    if (key.field != "Luogo" && !certificatoLayout().hasText(key.field.view())) return false;
  }
  return true;
}
// Evaluated at compile time, so a new default key missing from either record breaks the build.
static_assert(defaultsKnown());

// Every Date-shaped field gets one fixed date before the table is searched, so date fields need no
// entry.
std::string_view typicalValue(const FieldDef& def) {
  if (def.shape == Shape::Date) return "28/12/2026";
  // Field and value pairs; a name found nowhere in the table yields an empty view.
  struct Typical {
    FieldName field;
    std::string_view value;
  };
  // The owner's fields ("Pro"); the delegate's or consignee's ("Con") share their values.
  static constexpr Typical kTypical[] = {
      {"Ora", "23:59"},
      {"OraPresa", "23:59"},
      {"NumCert", "1234/2026"},
      {"Luogo", "San Giovanni in Persiceto"},
      {"Classe", "Autoveicolo trasporto"},
      {"Marca", "Mercedes-Benz"},
      {"Modello", "Golf 1.6 TDI Highline"},
      {"Targa", "AB123CD"},
      {"Telaio", "WVWZZZ1KZ6W123456"},
      {"Imm", "2003"},
      {"Proprietario", "Dell'Acqua Maria Giovanna"},
      {"Consegnatario", "Dell'Acqua Maria Giovanna"},
      {"LuogoNascPro", "San Giovanni in Persiceto"},
      {"ProvNascPro", "RE"},
      {"CodFiscPro", "DLLMGV85T68H223Z"},
      {"ComuneResPro", "San Giovanni in Persiceto"},
      {"ProvResPro", "RE"},
      {"CapResPro", "40017"},
      {"ViaPro", "Via Giuseppe Garibaldi 145/B"},
      {"TipoDocPro", "Carta d'identità"},
      {"NumDocPro", "CA12345AB"},
      {"EnteRilPro", "Comune di Reggio Emilia"},
      {"TelCasa", "+39 347 1234567"},
      {"TelUff", "+39 347 1234567"},
      {"TelCel", "+39 347 1234567"},
      {"Preferenziale", "+39 347 1234567"},
      {"Email", "maria.dellacqua@example.it"},
      {"Iban", "IT60X0542811101000000123456"},
      {"Intestatario", "Dell'Acqua Maria Giovanna"},
      {"Banca", "Banca Popolare di Sondrio"},
      {"Carta", "4111 1111 1111 1111"},
      {"ScadeCarta", "12/2027"},
      {"Impresa", "Autodemolizioni Riva S.r.l."},
      {"Autorizzazione", "Aut. n. 12/2020 Provincia di Pisa"},
  };
  // A name ending in Con is matched against the Pro entries with both suffixes removed, so
  // CodFiscCon becomes CodFisc and gets CodFiscPro's value. Consegnatario does not end in Con and
  // is found directly.
  std::string_view name = def.name;
  const bool consignee = name.ends_with("Con");
  if (consignee) name.remove_suffix(3);
  for (const Typical& t : kTypical) {
    std::string_view field = t.field.view();
    // For a consignee name only Pro entries count, so a plain entry that happens to equal the
    // stripped name is passed over.
    if (consignee && !field.ends_with("Pro")) continue;
    if (consignee) field.remove_suffix(3);
    if (field == name) return t.value;
  }
  return {};
}

// A linear, exact and case-sensitive comparison with each default key's field name.
bool isKeptField(std::string_view name) {
  for (const auto& key : kDefaultKeys)
    if (key.field.view() == name) return true;
  return false;
}

}  // namespace carvetra
