/*
 * Builds the page layouts of three one-page documents (a scrapping certificate, a demolition
 * delegation and a vehicle and owner card) from tables of field places, then fills them with text.
 * A DocumentBuilder collects drawing objects in painting order, along with bindings from each
 * named value object to the editor controls that fill it; finish hands both over as one
 * DocumentTemplate. documentTemplate picks the builder for a document. fillDocument later writes
 * the trimmed control texts into the bound objects, and setPrintMoment writes the print date and
 * time into the card's footer. Static asserts check at build time that every field shown is a text
 * field of its record layout.
 */
#include "core/documents/document_templates.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "core/text/text.h"

namespace carvetra {

namespace {

using report::Box;
using report::Colour;
using report::HAlign;
using report::ReportObject;
using report::VAlign;

constexpr Colour kLightSteelBlue{0xB0, 0xC4, 0xDE};
constexpr Colour kBeige{0xF5, 0xF5, 0xDC};
constexpr Colour kGold{0xFF, 0xD7, 0x00};

// A field: a caption and, below it, a box holding the value.
struct FieldPlace {
  std::string_view caption;
  // x and y are the caption's top left corner. field() puts the framed box 3.4 below it and the
  // value 4 below it, inset by 1 on each side.
  double x, y, width;
  FieldName field;  // the record field; the value object is "txt" + field
  // Alignment and size of the value only; captions are always 7 points, left-aligned.
  HAlign align = HAlign::Left;
  double points = 9;
};

// A field of the person blocks, at a row of the block: the same place holds the
// delegate's or consignee's field ("Con") in one block and the owner's ("Pro") in the
// other.
struct PersonFieldPlace {
  std::string_view caption;
  double x;
  // Rows are counted in kFieldRowPitch from the first caption y given to person(). With 72 as the
  // first y, row 3 is at 72 + 3 * 11 = 105.
  int row;
  double width;
  FieldName con;
  FieldName pro;
  // The identity-document row uses 8 points so its five narrow boxes hold their values.
  double points = 9;
};

// Selects which of the two fields of each PersonFieldPlace a block shows.
enum class Person { Con, Pro };

// A field spans 8 from caption top to box bottom, so rows 11 apart leave 3 between them. The four
// rows span 3 * 11 + 8 = 41, inside the 45.6 frames that begin 2 above the first caption.
constexpr double kFieldRowPitch = 11;

// These y values are offsets from the dy passed to fields(): the certificate passes 29 and the
// delegation 72, each 2 below the top of its frame.
constexpr std::array<FieldPlace, 7> kVehicleFields = {{
    {"CLASSE:", 3, 0, 47, "Classe"},
    {"MARCA:", 53, 0, 57, "Marca"},
    {"MODELLO:", 113, 0, 74, "Modello"},
    {"TARGA:", 3, 11, 47, "Targa"},
    {"NUMERO DI TELAIO:", 53, 11, 57, "Telaio"},
    {"ANNO IMMATRICOLAZIONE:", 113, 11, 42, "Imm"},
    {"PARTI MANCANTI:", 3, 22, 184, "Parti"},
}};

constexpr std::array<PersonFieldPlace, 14> kPersonFields = {{
    {"COGNOME E NOME:", 3, 0, 68, "Consegnatario", "Proprietario"},
    {"DATA DI NASCITA:", 74, 0, 33, "DataNascCon", "DataNascPro"},
    {"LUOGO DI NASCITA:", 110, 0, 57, "LuogoNascCon", "LuogoNascPro"},
    {"PROV.", 170, 0, 17, "ProvNascCon", "ProvNascPro"},
    {"CODICE FISCALE:", 3, 1, 45, "CodFiscCon", "CodFiscPro"},
    {"COMUNE DI RESIDENZA:", 51, 1, 91, "ComuneResCon", "ComuneResPro"},
    {"PROV.", 145, 1, 17, "ProvResCon", "ProvResPro"},
    {"CAP:", 165, 1, 22, "CapResCon", "CapResPro"},
    {"VIA E NUMERO CIVICO:", 3, 2, 184, "ViaCon", "ViaPro"},
    {"TIPO DOCUMENTO:", 3, 3, 33, "TipoDocCon", "TipoDocPro", 8},
    {"NUMERO:", 39, 3, 36, "NumDocCon", "NumDocPro", 8},
    {"ENTE RILASCIO:", 78, 3, 45, "EnteRilCon", "EnteRilPro", 8},
    {"DATA RILASCIO:", 126, 3, 29, "DataRilCon", "DataRilPro", 8},
    {"DATA SCADENZA:", 158, 3, 29, "DataScaCon", "DataScaPro", 8},
}};

// Absolute positions (dy 0), just below the title bar, which ends at 1 + 7.2 = 8.2.
constexpr std::array<FieldPlace, 3> kCertificateHeader = {{
    {"NUMERO:", 1, 10, 59, "NumCert", HAlign::Centre},
    {"DATA RILASCIO:", 127, 10, 29, "Data", HAlign::Centre},
    {"ORA RILASCIO:", 160, 10, 29, "Ora", HAlign::Centre},
}};

// Absolute positions inside the frame drawn at 178, starting 2 below its top.
constexpr std::array<FieldPlace, 4> kCertificateBusiness = {{
    {"DATI IDENTIFICATIVI DELL'IMPRESA:", 3, 180, 184, "Impresa"},
    {"ESTREMI DELL'AUTORIZZAZIONE ED ENTE DI RILASCIO:", 3, 191, 184, "Autorizzazione"},
    {"DATA PRESA IN CARICO DEL MEZZO:", 3, 202, 60, "DataPresa", HAlign::Centre},
    {"ORA PRESA IN CARICO DEL MEZZO:", 66, 202, 60, "OraPresa", HAlign::Centre},
}};

constexpr std::array<FieldPlace, 2> kDelegationCentre = {{
    {"DATI IDENTIFICATIVI DELL'IMPRESA:", 3, 167, 184, "Impresa"},
    {"ESTREMI DELL'AUTORIZZAZIONE ED ENTE DI RILASCIO:", 3, 178, 184, "Autorizzazione"},
}};

// Same y as the signature caption at x 121, so place, date and signature share one line.
constexpr std::array<FieldPlace, 2> kDelegationPlaceAndDate = {{
    {"LUOGO:", 1, 255, 59, "Luogo", HAlign::Centre},
    {"DATA:", 62, 255, 29, "Data", HAlign::Centre},
}};

struct CardRow {
  std::string_view caption;
  FieldName field;
  // Empty for all rows except the two places of the owner, whose province follows them in the same
  // value object.
  FieldName joined = {};  // the province shown after the place, one space between
};

// Row i is drawn at 7 + 5 * i, so the 31 rows end at 7 + 30 * 5 + 4.6 = 161.6, just above the
// footer at 163.
constexpr std::array<CardRow, 31> kCardRows = {{
    {"Classe veicolo:", "Classe"},
    {"Marca:", "Marca"},
    {"Modello:", "Modello"},
    {"Targa:", "Targa"},
    {"Numero di telaio:", "Telaio"},
    {"Anno immatricolazione:", "Imm"},
    {"Parti mancanti:", "Parti"},
    {"Nome proprietario veicolo:", "Proprietario"},
    {"Data di nascita:", "DataNascPro"},
    {"Luogo di nascita:", "LuogoNascPro", "ProvNascPro"},
    {"Codice fiscale:", "CodFiscPro"},
    {"Comune di residenza:", "ComuneResPro", "ProvResPro"},
    {"CAP:", "CapResPro"},
    {"Via e numero civico:", "ViaPro"},
    {"Tipo documento:", "TipoDocPro"},
    {"Numero documento:", "NumDocPro"},
    {"Ente di rilascio:", "EnteRilPro"},
    {"Data di rilascio:", "DataRilPro"},
    {"Data di scadenza:", "DataScaPro"},
    {"Tel. casa:", "TelCasa"},
    {"Tel. ufficio:", "TelUff"},
    {"Tel. cellulare:", "TelCel"},
    {"Tel. preferenziale:", "Preferenziale"},
    {"E-mail:", "Email"},
    {"IBAN:", "Iban"},
    {"Intestatario C/C:", "Intestatario"},
    {"Banca:", "Banca"},
    {"Carta di credito n.", "Carta"},
    {"Scadenza:", "ScadeCarta"},
    {"Note:", "Note"},
    {"Questioni in sospeso:", "Questioni"},
}};

// Each value object is filled from the editor control of its field, so every field a
// document shows must be a text field of the record its editor keeps.
constexpr bool placesKnown(const RecordLayout& layout, std::span<const FieldPlace> places) {
  // A FieldPlace has a single field, so each place needs one check; persons need two, one per
  // block.
  for (const FieldPlace& p : places)
    if (!layout.hasText(p.field.view())) return false;
  return true;
}

constexpr bool personsKnown(const RecordLayout& layout) {
  for (const PersonFieldPlace& p : kPersonFields)
    if (!layout.hasText(p.con.view()) || !layout.hasText(p.pro.view())) return false;
  // Note is checked here because notes() binds it in both documents that show person blocks.
  return layout.hasText("Note");
}

// Only the card uses this layout, so the layout is fixed rather than passed in; an empty joined
// name is skipped.
constexpr bool cardRowsKnown() {
  for (const CardRow& row : kCardRows)
    if (!veicoloLayout().hasText(row.field.view()) ||
        (!row.joined.empty() && !veicoloLayout().hasText(row.joined.view())))
      return false;
  return true;
}

// A misnamed field stops the build here instead of producing a value object that no editor control
// can fill.
static_assert(placesKnown(certificatoLayout(), kVehicleFields) &&
              placesKnown(certificatoLayout(), kCertificateHeader) &&
              placesKnown(certificatoLayout(), kCertificateBusiness) && personsKnown(certificatoLayout()));
static_assert(placesKnown(delegaLayout(), kVehicleFields) && placesKnown(delegaLayout(), kDelegationCentre) &&
              placesKnown(delegaLayout(), kDelegationPlaceAndDate) && personsKnown(delegaLayout()));
static_assert(cardRowsKnown());

ReportObject textObject(Box box, double points, std::string_view text, HAlign h = HAlign::Left,
                        VAlign v = VAlign::Top) {
  // Defaults to a text object; only the box, font size, alignment and text are set.
  ReportObject o;
  o.box = box;
  o.font.points = points;
  o.hAlign = h;
  o.vAlign = v;
  o.setText(text);
  return o;
}

ReportObject rectangle(Box box, std::optional<Colour> fill, bool outline) {
  ReportObject o;
  o.kind = report::ObjectKind::Rectangle;
  o.box = box;
  o.fill = fill;
  o.outline = outline;
  return o;
}

// A line is stored as a box whose width and height are the signed deltas. The card's divider from
// (42, 7) to (42, 161.6) becomes {42, 7, 0, 154.6}.
ReportObject lineObject(double x1, double y1, double x2, double y2) {
  ReportObject o;
  o.kind = report::ObjectKind::Line;
  o.box = {x1, y1, x2 - x1, y2 - y1};
  return o;
}

// Collects the objects of a one-page document in drawing order, and its value objects.
class DocumentBuilder {
 public:
  void titleBar(double height, double points, Colour fill, std::string_view text) {
    const Box box{1, 1, 188, height};
    objects_.push_back(rectangle(box, fill, true));
    objects_.push_back(textObject(box, points, text, HAlign::Centre, VAlign::Centre));
  }

  // A beige bar with its text; the frame of the section, when there is one, is added apart.
  void heading(double y, std::string_view text) {
    // The bar is 4.8 high. Each document starts a section's frame 5 below its heading's y (22 to
    // 27, 65 to 70).
    ReportObject bar = textObject({1, y, 188, 4.8}, 9, text, HAlign::Left, VAlign::Centre);
    bar.fill = kBeige;
    bar.padding = 1;
    objects_.push_back(std::move(bar));
  }

  void frame(double y, double height) { objects_.push_back(rectangle({1, y, 188, height}, std::nullopt, true)); }

  // The caption is 3 high at y. The box is 4.6 high at y + 3.4. The value is 3.6 high at y + 4,
  // with its width reduced by 2 to keep it inside the box.
  void field(const FieldPlace& f, double dy = 0) {
    const double y = f.y + dy;
    objects_.push_back(textObject({f.x, y, f.width, 3}, 7, f.caption));
    objects_.push_back(rectangle({f.x, y + 3.4, f.width, 4.6}, std::nullopt, true));
    value(f.field, {f.x + 1, y + 4, f.width - 2, 3.6}, f.points, f.align);
  }

  void fields(std::span<const FieldPlace> places, double dy = 0) {
    for (const FieldPlace& f : places) field(f, dy);
  }

  // The same places serve both blocks; only the top caption y and the Con or Pro field name
  // change.
  void person(Person who, double firstCaptionY) {
    for (const PersonFieldPlace& p : kPersonFields)
      field({p.caption, p.x, firstCaptionY + p.row * kFieldRowPitch, p.width, who == Person::Con ? p.con : p.pro,
             HAlign::Left, p.points});
  }

  void fixedText(Box box, double points, std::string_view text, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
    objects_.push_back(textObject(box, points, text, h, v));
  }

  // The single-row box starts 5 below the heading, and the value sits 1 inside it.
  void notes(double headingY) {
    heading(headingY, "NOTE");
    objects_.push_back(rectangle({1, headingY + 5, 188, 5.6}, std::nullopt, true));
    value("Note", {2, headingY + 6, 186, 3.6}, 9, HAlign::Left);
  }

  void line(double x1, double y1, double x2, double y2) { objects_.push_back(lineObject(x1, y1, x2, y2)); }
  void add(ReportObject o) { objects_.push_back(std::move(o)); }

  // A named value object filled from the editor control of the same name, or from
  // several controls joined by a space.
  void value(FieldName field, Box box, double points, HAlign h, VAlign v = VAlign::Centre, FieldName joined = {}) {
    // The text starts empty and is set by fillDocument.
    ReportObject o = textObject(box, points, "", h, v);
    o.name = "txt" + std::string(field.view());
    // The object's own name is also its first control, so "txt" + field must name an editor
    // control. A joined field adds a second control: the birthplace row binds txtLuogoNascPro and
    // txtProvNascPro.
    ValueBinding binding{o.name, {o.name}};
    if (!joined.empty()) binding.controls.push_back("txt" + std::string(joined.view()));
    values_.push_back(std::move(binding));
    objects_.push_back(std::move(o));
  }

  // objects_ and values_ are moved out, so one builder makes one template.
  DocumentTemplate finish(std::string reportName) {
    report::Page page;
    page.name = "Page1";
    page.objects = std::move(objects_);
    return {report::Report(std::move(reportName), std::move(page)), std::move(values_)};
  }

 private:
  std::vector<ReportObject> objects_;
  std::vector<ValueBinding> values_;
};

// Each section is a beige heading, a frame 5 below it, and fields 2 inside the frame. The
// consignee block comes before the owner block.
DocumentTemplate certificateTemplate() {
  DocumentBuilder b;
  b.titleBar(7.2, 12, kLightSteelBlue, "CERTIFICATO DI ROTTAMAZIONE");
  b.fields(kCertificateHeader);

  b.heading(22, "DATI DEL VEICOLO");
  b.frame(27, 34.6);
  b.fields(kVehicleFields, 29);

  b.heading(65, "SOGGETTO CONSEGNATARIO DEL MEZZO");
  b.frame(70, 45.6);
  b.person(Person::Con, 72);

  b.heading(119, "PROPRIETARIO DEL MEZZO (SE DIVERSO DAL SOGGETTO CONSEGNATARIO)");
  b.frame(124, 45.6);
  b.person(Person::Pro, 126);

  b.heading(173, "IMPRESA CHE RILASCIA IL CERTIFICATO");
  b.frame(178, 34.6);
  b.fields(kCertificateBusiness);

  // An unheaded frame holding four fixed lines of the declaration, 4 to 4.4 apart.
  b.frame(216, 20.6);
  b.fixedText({3, 218.2, 185, 4.4}, 8,
              "Il sottoscritto, titolare del Centro di Raccolta incaricato della rottamazione del veicolo, "
              "dichiara:");
  b.fixedText({3, 222.6, 185, 4}, 7,
              "- di aver ricevuto il veicolo munito di targa anteriore e posteriore e tutta la documentazione "
              "necessaria all'espletamento della demolizione;");
  b.fixedText({3, 226.6, 185, 4}, 7,
              "- di impegnarsi a provvedere alla richiesta di cancellazione del veicolo dal PRA entro trenta "
              "giorni dalla data di rilascio del presente Certificato;");
  b.fixedText({3, 230.6, 185, 4}, 7,
              "- di impegnarsi a provvedere al corretto trattamento del veicolo come disposto dalle normative "
              "vigenti.");

  b.notes(240);

  b.fixedText({1, 255, 68, 3}, 7, "FIRMA CONSEGNATARIO DEL MEZZO:");
  b.fixedText({121, 255, 68, 3}, 7, "FIRMA TITOLARE CENTRO DI RACCOLTA:");
  b.line(1, 268, 69, 268);
  b.line(121, 268, 189, 268);
  // One sentence broken by hand into two lines.
  b.fixedText({1, 270.4, 188, 3.2}, 7,
              "I dati personali del proprietario e/o soggetto consegnatario del mezzo saranno trattati nel "
              "rispetto della normativa vigente sulla privacy esclusivamente");
  b.fixedText({1, 273.6, 188, 3.2}, 7,
              "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
              "pubblicit\xC3\xA0.");
  return b.finish("Certificato di Rottamazione");
}

// The same blocks as the certificate, ordered to read as a sentence: the owner first, then the
// vehicle, then the consignee, then the collection centre.
DocumentTemplate delegationTemplate() {
  // The connecting lines and the blocks read as one sentence.
  const auto connecting = [](DocumentBuilder& b, double y, std::string_view text) {
    b.fixedText({1, y, 188, 5}, 10, text, HAlign::Centre, VAlign::Centre);
  };
  // Sentences broken by hand at these points.
  const auto boxLine = [](DocumentBuilder& b, double y, std::string_view text) {
    b.fixedText({3, y, 184, 5}, 10, text);
  };

  DocumentBuilder b;
  b.titleBar(7.2, 12, kBeige, "DELEGA DEMOLIZIONE VEICOLO");
  connecting(b, 11, "Il sottoscritto");
  b.frame(17, 45.6);
  // The owner's block comes first here, framed at 17, so its captions begin at 19.
  b.person(Person::Pro, 19);
  connecting(b, 64, "intestatario del seguente veicolo:");
  b.frame(70, 34.6);
  b.fields(kVehicleFields, 72);
  connecting(b, 106, "DELEGA ad espletare le pratiche di demolizione del medesimo veicolo il Signor");
  b.frame(112, 45.6);
  b.person(Person::Con, 114);
  connecting(b, 159, "presso il seguente Centro di Raccolta:");
  b.frame(165, 23.6);
  b.fields(kDelegationCentre);

  b.frame(191, 24.6);
  boxLine(b, 193,
          "La presente delega ha valore a condizione che, alla data di consegna del veicolo, una volta verificata");
  boxLine(b, 198,
          "la regolarit\xC3\xA0 dei documenti ricevuti, il titolare del Centro di Raccolta rilasci al sottoscritto "
          "il Certificato di");
  boxLine(b, 203,
          "Rottamazione e si impegni a provvedere, entro e non oltre i successivi trenta giorni, alla richiesta di");
  boxLine(b, 208, "cancellazione del veicolo dal PRA.");
  b.frame(218, 14.6);
  boxLine(b, 220,
          "Il sottoscritto autorizza il trattamento dei propri dati personali esclusivamente ai fini "
          "dell'espletamento");
  boxLine(b, 225, "delle pratiche di demolizione del veicolo nel rispetto della normativa vigente sulla privacy.");

  b.notes(237);

  b.fields(kDelegationPlaceAndDate);
  b.fixedText({121, 255, 68, 3}, 7, "FIRMA DELL'INTESTATARIO DEL VEICOLO:");
  b.line(121, 274, 189, 274);
  return b.finish("Delega Demolizione");
}

DocumentTemplate vehicleCardTemplate() {
  // Rows are 5 apart and 4.6 high, leaving 0.4 between frames.
  constexpr double kFirstRow = 7, kRowPitch = 5, kRowHeight = 4.6;
  DocumentBuilder b;
  b.titleBar(5.8, 9, kLightSteelBlue, "SCHEDA VEICOLO E PROPRIETARIO");
  for (std::size_t i = 0; i < kCardRows.size(); ++i) {
    const CardRow& row = kCardRows[i];
    const double y = kFirstRow + static_cast<double>(i) * kRowPitch;
    b.add(rectangle({1, y, 188, kRowHeight}, std::nullopt, true));
    b.fixedText({2, y + 0.5, 37.8, 3.6}, 7, row.caption, HAlign::Left, VAlign::Centre);
    // The caption column ends at 39.8 and values begin at 44; the vertical line at 42 divides
    // them.
    b.value(row.field, {44, y + 0.5, 144, 3.6}, 7, HAlign::Left, VAlign::Centre, row.joined);
  }
  // 7 + 30 * 5 + 4.6 = 161.6, the bottom of the last row.
  const double lastRowBottom = kFirstRow + (kCardRows.size() - 1) * kRowPitch + kRowHeight;
  b.line(42, kFirstRow, 42, lastRowBottom);

  const Box footer{1, 163, 188, 5.8};
  b.add(rectangle(footer, kGold, true));
  ReportObject calce = textObject(footer, 8, "Data e ora stampa", HAlign::Centre, VAlign::Centre);
  // Named so that setPrintMoment can find it; the caption stays until a print moment is set.
  calce.name = kCalceObject;
  b.add(std::move(calce));
  return b.finish("Scheda Veicolo e Proprietario");
}

}  // namespace

DocumentTemplate documentTemplate(Document document) {
  switch (document) {
    case Document::Certificato: return certificateTemplate();
    case Document::Delega: return delegationTemplate();
    case Document::SchedaVeicolo: return vehicleCardTemplate();
  }
  // Reached only by a value outside the enumeration; it falls back to the certificate.
  return certificateTemplate();
}

void fillDocument(DocumentTemplate& document, const ControlText& controlText) {
  // Every filled document is set to portrait, whatever the template held.
  document.report.page().orientation = report::Orientation::Portrait;
  for (const ValueBinding& binding : document.values) {
    ReportObject* object = document.report.findObject(binding.object);
    // A binding whose object is not on the page is skipped.
    if (!object) continue;
    std::string value;
    for (std::size_t i = 0; i < binding.controls.size(); ++i) {
      if (i) value += ' ';
      // Each control text is trimmed, then joined by one space: "Roma" and "RM" give "Roma RM".
      value += trim(controlText(binding.controls[i]));
    }
    object->setText(value);
  }
}

// Date D and time T give "Stampa eseguita in data D alle ore T"; both are inserted as given.
std::string printMomentText(std::string_view date, std::string_view time) {
  std::string text = "Stampa eseguita in data ";
  text += date;
  text += " alle ore ";
  text += time;
  return text;
}

void setPrintMoment(DocumentTemplate& document, std::string_view date, std::string_view time) {
  // Only the vehicle card has the footer object; for the other documents this does nothing.
  if (ReportObject* calce = document.report.findObject(kCalceObject)) calce->setText(printMomentText(date, time));
}

}  // namespace carvetra
