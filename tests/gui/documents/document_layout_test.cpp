// The printed documents as they come out: each filled from an editor through its print
// window, written to PDF and read back with poppler. The expected places are the
// documents' designed layouts, written here as the layout tables give them.
#include <gtest/gtest.h>

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>

#include "core/archive/record.h"
#include "gui/documents/frmstampacertificato.h"
#include "gui/documents/frmstampadelega.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/documents/report_painter.h"
#include "support/document_fixtures.h"
#include "support/pdf_reader.h"
#include "support/temp_dir.h"

namespace carvetra::test {
namespace {

using report::Box;

// Offset from printable-area millimetres to page millimetres, applied by onPaper: a box at x = 1
// lies at 11 mm on the PDF page.
constexpr double kMargin = 10;
// Slack allowed, in millimetres, both for word positions against their boxes and for enlarging the
// search areas.
constexpr double kTolerance = 0.5;

enum class Align { Left, Centre };

// Only the position moves; width and height stay as they are.
Box onPaper(Box b) { return {b.x + kMargin, b.y + kMargin, b.width, b.height}; }
// Moves every side outward by the given amount; a negative amount shrinks the box. For example,
// {10, 10, 20, 3} grown by 0.5 gives {9.5, 9.5, 21, 4}.
Box grown(Box b, double by) { return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by}; }

struct ExpectedValue {
  std::string object;
  Box box;          // the value object, printable-area millimetres
  double frameTop;  // the top edge of the outlined box around it
  Align align;
  // Font size of the value, used to compare word heights across values.
  double points;
  std::vector<std::string> controls;  // two for place and province joined on the vehicle card
};

struct ExpectedText {
  std::string text;
  Box box;
};

// A 0.6 mm square checked either for a fill colour, within 3 per channel, or only for ink being
// present or absent.
struct Probe {
  Box box;
  QColor colour;  // invalid: only ink or no ink matters
  bool ink;
};

struct ExpectedLayout {
  // Creates the print window for a given editor; record gives the layout FakeEditor builds its
  // controls from.
  std::function<QDialog*(QWidget*)> printWindow;
  const RecordLayout* record;
  std::vector<ExpectedValue> values;
  std::vector<ExpectedText> texts;
  std::vector<Probe> probes;
};

// A field as the tables give it: a caption at (x, y) above a box of the given width.
struct Field {
  const char* caption;
  double x, y, width;
  const char* object;
  Align align = Align::Left;
  double points = 9;
};

// The caption gets a 3 mm high box at (x, y). The value sits 1 mm in from each side, 4 mm below
// the caption top, and is 3.6 mm high, with its frame's top edge at y + 3.4. For example, NUMERO:
// at (1, 10, 59) gives the value box {2, 14, 57, 3.6} and a frame top of 13.4.
void addField(ExpectedLayout& layout, const Field& f) {
  layout.texts.push_back({f.caption, {f.x, f.y, f.width, 3}});
  layout.values.push_back({f.object, {f.x + 1, f.y + 4, f.width - 2, 3.6}, f.y + 3.4, f.align, f.points, {f.object}});
}

// The heading spans the full 188 mm width; the value starts 6 mm below it and its frame's top edge
// is 5 mm below it.
void addNotes(ExpectedLayout& layout, double headingY) {
  layout.texts.push_back({"NOTE", {1, headingY, 188, 4.8}});
  layout.values.push_back({"txtNote", {2, headingY + 6, 186, 3.6}, headingY + 5, Align::Left, 9, {"txtNote"}});
}

// Both helpers centre the 0.6 mm square on the given point. fillAt checks colour, while inkAt only
// checks whether there is ink.
Probe fillAt(double x, double y, QColor colour) { return {{x - 0.3, y - 0.3, 0.6, 0.6}, colour, true}; }
Probe inkAt(double x, double y, bool ink) { return {{x - 0.3, y - 0.3, 0.6, 0.6}, QColor(), ink}; }

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kBeige(0xF5, 0xF5, 0xDC);
const QColor kGold(0xFF, 0xD7, 0x00);

// The person blocks: one row of the table for the consignee (delegate) and the owner.
struct PersonField {
  // row indexes the four row tops passed to addPerson; con and pro name the consignee's and the
  // owner's control for the same caption.
  const char* caption;
  double x;
  int row;
  double width;
  const char* con;
  const char* pro;
  double points = 9;
};

// Fourteen fields in four rows; the identity-document row uses 8 pt values.
const PersonField kPersonFields[] = {
    {"COGNOME E NOME:", 3, 0, 68, "txtConsegnatario", "txtProprietario"},
    {"DATA DI NASCITA:", 74, 0, 33, "txtDataNascCon", "txtDataNascPro"},
    {"LUOGO DI NASCITA:", 110, 0, 57, "txtLuogoNascCon", "txtLuogoNascPro"},
    {"PROV.", 170, 0, 17, "txtProvNascCon", "txtProvNascPro"},
    {"CODICE FISCALE:", 3, 1, 45, "txtCodFiscCon", "txtCodFiscPro"},
    {"COMUNE DI RESIDENZA:", 51, 1, 91, "txtComuneResCon", "txtComuneResPro"},
    {"PROV.", 145, 1, 17, "txtProvResCon", "txtProvResPro"},
    {"CAP:", 165, 1, 22, "txtCapResCon", "txtCapResPro"},
    {"VIA E NUMERO CIVICO:", 3, 2, 184, "txtViaCon", "txtViaPro"},
    {"TIPO DOCUMENTO:", 3, 3, 33, "txtTipoDocCon", "txtTipoDocPro", 8},
    {"NUMERO:", 39, 3, 36, "txtNumDocCon", "txtNumDocPro", 8},
    {"ENTE RILASCIO:", 78, 3, 45, "txtEnteRilCon", "txtEnteRilPro", 8},
    {"DATA RILASCIO:", 126, 3, 29, "txtDataRilCon", "txtDataRilPro", 8},
    {"DATA SCADENZA:", 158, 3, 29, "txtDataScaCon", "txtDataScaPro", 8},
};

// Expands every person field for one person using that block's row tops. For example, with the
// certificate consignee rows {72, 83, 94, 105}, CODICE FISCALE: is placed at (3, 83).
void addPerson(ExpectedLayout& layout, const double (&rowY)[4], bool con) {
  for (const PersonField& p : kPersonFields)
    addField(layout, {p.caption, p.x, rowY[p.row], p.width, con ? p.con : p.pro, Align::Left, p.points});
}

// Three rows 11 mm apart hold the seven vehicle fields; PARTI MANCANTI: spans the whole 184 mm
// width.
void addVehicle(ExpectedLayout& layout, double firstRowY) {
  const double y0 = firstRowY, y1 = firstRowY + 11, y2 = firstRowY + 22;
  for (const Field& f :
       {Field{"CLASSE:", 3, y0, 47, "txtClasse"}, Field{"MARCA:", 53, y0, 57, "txtMarca"},
        Field{"MODELLO:", 113, y0, 74, "txtModello"}, Field{"TARGA:", 3, y1, 47, "txtTarga"},
        Field{"NUMERO DI TELAIO:", 53, y1, 57, "txtTelaio"}, Field{"ANNO IMMATRICOLAZIONE:", 113, y1, 42, "txtImm"},
        Field{"PARTI MANCANTI:", 3, y2, 184, "txtParti"}})
    addField(layout, f);
}

ExpectedLayout certificateLayout() {
  ExpectedLayout l;
  l.printWindow = [](QWidget* owner) { return new TfrmStampaCertificato(owner); };
  l.record = &certificatoLayout();
  l.texts.push_back({"CERTIFICATO DI ROTTAMAZIONE", {1, 1, 188, 7.2}});
  addField(l, {"NUMERO:", 1, 10, 59, "txtNumCert", Align::Centre});
  addField(l, {"DATA RILASCIO:", 127, 10, 29, "txtData", Align::Centre});
  addField(l, {"ORA RILASCIO:", 160, 10, 29, "txtOra", Align::Centre});
  l.texts.push_back({"DATI DEL VEICOLO", {1, 22, 188, 4.8}});
  addVehicle(l, 29);
  l.texts.push_back({"SOGGETTO CONSEGNATARIO DEL MEZZO", {1, 65, 188, 4.8}});
  addPerson(l, {72, 83, 94, 105}, true);
  l.texts.push_back({"PROPRIETARIO DEL MEZZO (SE DIVERSO DAL SOGGETTO CONSEGNATARIO)", {1, 119, 188, 4.8}});
  addPerson(l, {126, 137, 148, 159}, false);
  l.texts.push_back({"IMPRESA CHE RILASCIA IL CERTIFICATO", {1, 173, 188, 4.8}});
  addField(l, {"DATI IDENTIFICATIVI DELL'IMPRESA:", 3, 180, 184, "txtImpresa"});
  addField(l, {"ESTREMI DELL'AUTORIZZAZIONE ED ENTE DI RILASCIO:", 3, 191, 184, "txtAutorizzazione"});
  addField(l, {"DATA PRESA IN CARICO DEL MEZZO:", 3, 202, 60, "txtDataPresa", Align::Centre});
  addField(l, {"ORA PRESA IN CARICO DEL MEZZO:", 66, 202, 60, "txtOraPresa", Align::Centre});
  l.texts.push_back(
      {"Il sottoscritto, titolare del Centro di Raccolta incaricato della rottamazione del veicolo, dichiara:",
       {3, 218.2, 185, 4.4}});
  l.texts.push_back(
      {"- di aver ricevuto il veicolo munito di targa anteriore e posteriore e tutta la documentazione "
       "necessaria all'espletamento della demolizione;",
       {3, 222.6, 185, 4}});
  l.texts.push_back(
      {"- di impegnarsi a provvedere alla richiesta di cancellazione del veicolo dal PRA entro trenta "
       "giorni dalla data di rilascio del presente Certificato;",
       {3, 226.6, 185, 4}});
  l.texts.push_back(
      {"- di impegnarsi a provvedere al corretto trattamento del veicolo come disposto dalle normative "
       "vigenti.",
       {3, 230.6, 185, 4}});
  addNotes(l, 240);
  l.texts.push_back({"FIRMA CONSEGNATARIO DEL MEZZO:", {1, 255, 68, 3}});
  l.texts.push_back({"FIRMA TITOLARE CENTRO DI RACCOLTA:", {121, 255, 68, 3}});
  l.texts.push_back(
      {"I dati personali del proprietario e/o soggetto consegnatario del mezzo saranno trattati nel "
       "rispetto della normativa vigente sulla privacy esclusivamente",
       {1, 270.4, 188, 3.2}});
  l.texts.push_back(
      {"per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
       "pubblicit\xC3\xA0.",
       {1, 273.6, 188, 3.2}});
  // Colour fills at the header and at two beige spots, followed by points where ink must or must
  // not appear.
  l.probes = {fillAt(3, 3, kLightSteelBlue), fillAt(185, 24, kBeige), fillAt(185, 242, kBeige), inkAt(35, 268, true),
              inkAt(95, 268, false),         inkAt(155, 268, true),   inkAt(1, 40, true),       inkAt(189, 218, true),
              inkAt(95, 216, true)};
  return l;
}

ExpectedLayout delegationLayout() {
  ExpectedLayout l;
  l.printWindow = [](QWidget* owner) { return new TfrmStampaDelega(owner); };
  l.record = &delegaLayout();
  l.texts.push_back({"DELEGA DEMOLIZIONE VEICOLO", {1, 1, 188, 7.2}});
  l.texts.push_back({"Il sottoscritto", {1, 11, 188, 5}});
  // The delegation prints the owner's block first and the consignee's block second, which is the
  // reverse of the certificate.
  addPerson(l, {19, 30, 41, 52}, false);
  l.texts.push_back({"intestatario del seguente veicolo:", {1, 64, 188, 5}});
  addVehicle(l, 72);
  l.texts.push_back(
      {"DELEGA ad espletare le pratiche di demolizione del medesimo veicolo il Signor", {1, 106, 188, 5}});
  addPerson(l, {114, 125, 136, 147}, true);
  l.texts.push_back({"presso il seguente Centro di Raccolta:", {1, 159, 188, 5}});
  addField(l, {"DATI IDENTIFICATIVI DELL'IMPRESA:", 3, 167, 184, "txtImpresa"});
  addField(l, {"ESTREMI DELL'AUTORIZZAZIONE ED ENTE DI RILASCIO:", 3, 178, 184, "txtAutorizzazione"});
  const char* condition[] = {
      "La presente delega ha valore a condizione che, alla data di consegna del veicolo, una volta verificata",
      "la regolarit\xC3\xA0 dei documenti ricevuti, il titolare del Centro di Raccolta rilasci al sottoscritto il "
      "Certificato di",
      "Rottamazione e si impegni a provvedere, entro e non oltre i successivi trenta giorni, alla richiesta di",
      "cancellazione del veicolo dal PRA."};
  // The four condition lines are 5 mm apart, from y = 193 to y = 208.
  for (int i = 0; i < 4; ++i) l.texts.push_back({condition[i], {3, 193.0 + 5 * i, 184, 5}});
  l.texts.push_back(
      {"Il sottoscritto autorizza il trattamento dei propri dati personali esclusivamente ai fini "
       "dell'espletamento",
       {3, 220, 184, 5}});
  l.texts.push_back({"delle pratiche di demolizione del veicolo nel rispetto della normativa vigente sulla privacy.",
                     {3, 225, 184, 5}});
  addNotes(l, 237);
  addField(l, {"LUOGO:", 1, 255, 59, "txtLuogo", Align::Centre});
  addField(l, {"DATA:", 62, 255, 29, "txtData", Align::Centre});
  l.texts.push_back({"FIRMA DELL'INTESTATARIO DEL VEICOLO:", {121, 255, 68, 3}});
  l.probes = {fillAt(3, 3, kBeige), fillAt(185, 239, kBeige), inkAt(155, 274, true),  inkAt(60, 274, false),
              inkAt(1, 180, true),  inkAt(189, 200, true),    inkAt(95, 232.6, true), inkAt(95, 215.6, true)};
  return l;
}

// joined names a second control whose value is printed after the first one, inside the same value
// box.
struct CardRow {
  const char* caption;
  const char* object;
  const char* joined = nullptr;
};

const CardRow kCardRows[] = {
    {"Classe veicolo:", "txtClasse"},
    {"Marca:", "txtMarca"},
    {"Modello:", "txtModello"},
    {"Targa:", "txtTarga"},
    {"Numero di telaio:", "txtTelaio"},
    {"Anno immatricolazione:", "txtImm"},
    {"Parti mancanti:", "txtParti"},
    {"Nome proprietario veicolo:", "txtProprietario"},
    {"Data di nascita:", "txtDataNascPro"},
    {"Luogo di nascita:", "txtLuogoNascPro", "txtProvNascPro"},
    {"Codice fiscale:", "txtCodFiscPro"},
    {"Comune di residenza:", "txtComuneResPro", "txtProvResPro"},
    {"CAP:", "txtCapResPro"},
    {"Via e numero civico:", "txtViaPro"},
    {"Tipo documento:", "txtTipoDocPro"},
    {"Numero documento:", "txtNumDocPro"},
    {"Ente di rilascio:", "txtEnteRilPro"},
    {"Data di rilascio:", "txtDataRilPro"},
    {"Data di scadenza:", "txtDataScaPro"},
    {"Tel. casa:", "txtTelCasa"},
    {"Tel. ufficio:", "txtTelUff"},
    {"Tel. cellulare:", "txtTelCel"},
    {"Tel. preferenziale:", "txtPreferenziale"},
    {"E-mail:", "txtEmail"},
    {"IBAN:", "txtIban"},
    {"Intestatario C/C:", "txtIntestatario"},
    {"Banca:", "txtBanca"},
    {"Carta di credito n.", "txtCarta"},
    {"Scadenza:", "txtScadeCarta"},
    {"Note:", "txtNote"},
    {"Questioni in sospeso:", "txtQuestioni"},
};

// The 31 rows are 5 mm apart starting at y = 7, so the last starts at 157 and ends before the
// footer at 163. Captions sit at x = 2 and 7 pt values at x = 44; the frame top is the row top.
// For example, row 10 starts at 52 and prints txtLuogoNascPro and txtProvNascPro together.
ExpectedLayout vehicleCardLayout() {
  ExpectedLayout l;
  l.printWindow = [](QWidget* owner) { return new TfrmStampaVeicolo(owner); };
  l.record = &veicoloLayout();
  l.texts.push_back({"SCHEDA VEICOLO E PROPRIETARIO", {1, 1, 188, 5.8}});
  double rowY = 7;
  for (const CardRow& row : kCardRows) {
    l.texts.push_back({row.caption, {2, rowY + 0.5, 37.8, 3.6}});
    std::vector<std::string> controls{row.object};
    if (row.joined) controls.emplace_back(row.joined);
    l.values.push_back({row.object, {44, rowY + 0.5, 144, 3.6}, rowY, Align::Left, 7, controls});
    rowY += 5;
  }
  l.probes = {fillAt(3, 3, kLightSteelBlue), fillAt(3, 165, kGold),  inkAt(42, 84.3, true),   inkAt(41, 84.3, false),
              inkAt(43, 84.3, false),        inkAt(42, 161.3, true), inkAt(42, 162.3, false), inkAt(1, 100, true)};
  return l;
}

// Builds the three layouts again on each call, so tests never share or change each other's tables.
std::vector<ExpectedLayout> allLayouts() { return {certificateLayout(), delegationLayout(), vehicleCardLayout()}; }

// A fixed-looking token for each control, two digits with zero padding: token(7) is "[V07]". The
// width of 2 is a minimum, so numbers above 99 simply get longer.
QString token(int i) { return QStringLiteral("[V%1]").arg(i, 2, 10, QChar('0')); }

// Fills every control of the editor with its own token, wrapped in blanks and control
// characters that printing must take away.
std::map<std::string, QString> fillWithTokens(FakeEditor& editor) {
  // Numbers follow the order of editor.fields(), starting at 1. The map keeps each bare token,
  // while the field itself receives the token with a space, tab and space before it and two spaces
  // after it.
  std::map<std::string, QString> tokens;
  int i = 0;
  for (QLineEdit* field : editor.fields()) {
    tokens[field->objectName().toStdString()] = token(++i);
    field->setText(QStringLiteral(" \t ") + token(i) + QStringLiteral("  "));
  }
  return tokens;
}

// Joins the tokens of the value's controls with one space, for example "[V10] [V11]". map::at
// throws if a control is not one of the editor's fields.
QString expectedWords(const ExpectedValue& v, const std::map<std::string, QString>& tokens) {
  QStringList parts;
  for (const std::string& control : v.controls) parts << tokens.at(control);
  return parts.join(' ');
}

// The recorder is created before the click so it can capture the print job. The window is parented
// to the editor, and the first recorded job is returned. When nothing was printed, the result is
// empty instead of calling front() on an empty list, so later page-count checks fail.
std::vector<report::PreparedPage> printThroughWindow(const ExpectedLayout& layout, FakeEditor& editor) {
  OutputRecorder recorder;
  std::unique_ptr<QDialog> window(layout.printWindow(&editor));
  window->show();
  click(window.get(), "btnStampa");
  return recorder.printed.empty() ? std::vector<report::PreparedPage>() : recorder.printed.front();
}

// A failed write is reported as a non-fatal failure, and the file is still read back.
PdfText toPdf(const std::vector<report::PreparedPage>& pages, const TempDir& dir) {
  const QString path = QString::fromStdString(dir.file("documento.pdf"));
  EXPECT_TRUE(writePdf(pages, path, "Documento"));
  return readPdfText(path);
}

// Must use the same file name as toPdf, because rasterPage and pdfFonts reopen that file.
QString pdfPath(const TempDir& dir) { return QString::fromStdString(dir.file("documento.pdf")); }

// The search area is the value box grown by the tolerance. The words must match the expected text,
// lie inside the box horizontally, and each lie inside it vertically, centred on the box's middle
// line. Then the left edge or the midpoint is checked, according to the alignment.
void expectValueInPlace(const PdfText& pdf, const ExpectedValue& v, const QString& expected) {
  SCOPED_TRACE(v.object);
  const Box box = onPaper(v.box);
  const auto words = wordsIn(pdf, 0, grown(box, kTolerance));
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(joined(words), expected);
  const double left = words.front().xMin, right = words.back().xMax;
  EXPECT_GE(left, box.x - kTolerance);
  EXPECT_LE(right, box.right() + kTolerance);
  for (const PdfWord& w : words) {
    EXPECT_GE(w.yMin, box.y - kTolerance);
    EXPECT_LE(w.yMax, box.bottom() + kTolerance);
    EXPECT_NEAR(w.yMid(), box.y + box.height / 2, kTolerance);
  }
  if (v.align == Align::Left)
    EXPECT_NEAR(left, box.x, kTolerance);
  else
    EXPECT_NEAR((left + right) / 2, box.x + box.width / 2, kTolerance);
}

// Only the wording inside the grown box is checked, not the alignment.
void expectTextInPlace(const PdfText& pdf, const ExpectedText& t) {
  SCOPED_TRACE(t.text);
  const auto words = wordsIn(pdf, 0, grown(onPaper(t.box), kTolerance));
  EXPECT_EQ(joined(words), QString::fromUtf8(t.text.c_str()));
}

// Counts words separated by blanks; runs of blanks and leading or trailing blanks add nothing.
int wordCount(const QString& text) { return static_cast<int>(text.split(' ', Qt::SkipEmptyParts).size()); }

// The vehicle card's footer carries the moment of printing, inside its gold bar.
int footerWordCount(const ExpectedLayout& layout, const PdfText& pdf) {
  // Only the vehicle card has the footer, recognised by the identity of its record pointer. Its
  // word count depends on the printed timestamp, so it is measured rather than listed.
  if (layout.record != &veicoloLayout()) return 0;
  const auto footer = wordsIn(pdf, 0, onPaper({1, 163, 188, 5.8}));
  EXPECT_TRUE(joined(footer).startsWith("Stampa eseguita in data "));
  return static_cast<int>(footer.size());
}

// Total number of words in the layout's fixed texts, added to the value words when the whole page
// is accounted for.
int fixedWordCount(const ExpectedLayout& layout) {
  int n = 0;
  for (const ExpectedText& t : layout.texts) n += wordCount(QString::fromUtf8(t.text.c_str()));
  return n;
}

// Every value, with its padding trimmed, and every fixed text must appear in its box. The final
// total then rules out any stray words anywhere on the page.
TEST(DocumentLayout, EveryValueAndEveryFixedTextPrintsInItsPlaceOnOneA4Page) {
  for (const ExpectedLayout& layout : allLayouts()) {
    SCOPED_TRACE(layout.record->typeName());
    TempDir dir;
    FakeEditor editor(*layout.record);
    const auto tokens = fillWithTokens(editor);
    const auto pages = printThroughWindow(layout, editor);
    const PdfText pdf = toPdf(pages, dir);

    ASSERT_EQ(pdf.pages.size(), 1u);
    // PdfText sizes are in millimetres, so an A4 page reads as 210 by 297.
    EXPECT_NEAR(pdf.pages[0].width, 210, 0.5);
    EXPECT_NEAR(pdf.pages[0].height, 297, 0.5);

    int valueWords = 0;
    for (const ExpectedValue& v : layout.values) {
      const QString expected = expectedWords(v, tokens);
      expectValueInPlace(pdf, v, expected);
      valueWords += wordCount(expected);
    }
    for (const ExpectedText& t : layout.texts) expectTextInPlace(pdf, t);
    // Nothing is printed besides these.
    EXPECT_EQ(static_cast<int>(pdf.words.size()), valueWords + fixedWordCount(layout) + footerWordCount(layout, pdf));
  }
}

TEST(DocumentLayout, ValueSizesFollowTheirPointSizes) {
  // A word's box is as high as its font is large; the 8 pt values stand 8/9 as high as the
  // 9 pt ones, and every value of a size is as high as the others.
  for (const ExpectedLayout& layout : allLayouts()) {
    SCOPED_TRACE(layout.record->typeName());
    TempDir dir;
    FakeEditor editor(*layout.record);
    fillWithTokens(editor);
    const PdfText pdf = toPdf(printThroughWindow(layout, editor), dir);
    // Height per point of the first word in the layout's first value; every other value must match
    // it within 2%.
    const double reference = [&] {
      const auto words = wordsIn(pdf, 0, grown(onPaper(layout.values.front().box), kTolerance));
      return (words.front().yMax - words.front().yMin) / layout.values.front().points;
    }();
    for (const ExpectedValue& v : layout.values) {
      SCOPED_TRACE(v.object);
      const auto words = wordsIn(pdf, 0, grown(onPaper(v.box), kTolerance));
      ASSERT_FALSE(words.empty());
      EXPECT_NEAR((words.front().yMax - words.front().yMin) / v.points, reference, reference * 0.02);
    }
    // Every embedded font must be a Liberation Sans font.
    for (const QString& font : pdfFonts(pdfPath(dir)))
      EXPECT_TRUE(font.startsWith("LiberationSans")) << font.toStdString();
  }
}

// With every control empty, no words may appear in the value boxes. The inside of each box, shrunk
// by 0.3 mm so the outline is excluded, must be blank, while a 0.6 mm strip along the frame's top
// edge must carry ink.
TEST(DocumentLayout, EmptyControlsPrintEmptyBoxesAndTheFixedPartsStay) {
  for (const ExpectedLayout& layout : allLayouts()) {
    SCOPED_TRACE(layout.record->typeName());
    TempDir dir;
    FakeEditor editor(*layout.record);
    const auto pages = printThroughWindow(layout, editor);
    const PdfText pdf = toPdf(pages, dir);
    ASSERT_EQ(pdf.pages.size(), 1u);
    const QImage image = rasterPage(pdfPath(dir), 0, QString::fromStdString(dir.path()));
    for (const ExpectedValue& v : layout.values) {
      SCOPED_TRACE(v.object);
      const Box box = onPaper(v.box);
      EXPECT_TRUE(wordsIn(pdf, 0, box).empty());
      EXPECT_TRUE(isBlank(image, grown(box, -0.3)));
      // For example, with the certificate's NUMERO: field, the strip runs from x 13, 55 mm wide,
      // at y 23.1 on the page.
      const Box topEdge{box.x + 1, kMargin + v.frameTop - 0.3, box.width - 2, 0.6};
      EXPECT_FALSE(isBlank(image, topEdge));
    }
    for (const Probe& p : layout.probes) {
      const Box box = onPaper(p.box);
      if (p.colour.isValid()) {
        // A colour probe reads the single pixel at the centre of its square, converted to raster
        // pixels with kRasterPxPerMm.
        const QColor seen = image.pixelColor(static_cast<int>((box.x + box.width / 2) * kRasterPxPerMm),
                                             static_cast<int>((box.y + box.height / 2) * kRasterPxPerMm));
        EXPECT_NEAR(seen.red(), p.colour.red(), 3) << box.x << "," << box.y;
        EXPECT_NEAR(seen.green(), p.colour.green(), 3) << box.x << "," << box.y;
        EXPECT_NEAR(seen.blue(), p.colour.blue(), 3) << box.x << "," << box.y;
      } else {
        EXPECT_EQ(isBlank(image, box), !p.ink) << box.x << "," << box.y;
      }
    }
    // With no values printed, only the fixed texts and the card's footer remain.
    EXPECT_EQ(static_cast<int>(pdf.words.size()), fixedWordCount(layout) + footerWordCount(layout, pdf));
  }
}

TEST(DocumentLayout, ValueWiderThanItsBoxIsCutAtTheEdgeOnOneLineAndMovesNothing) {
  struct Case {
    ExpectedLayout layout;
    std::string object;
  };
  const Case cases[] = {
      {certificateLayout(), "txtParti"}, {delegationLayout(), "txtParti"}, {vehicleCardLayout(), "txtNote"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object + " " + std::string(c.layout.record->typeName()));
    TempDir dir;
    FakeEditor editor(*c.layout.record);
    const auto tokens = fillWithTokens(editor);
    QStringList longWords;
    // Sixty words L01 to L60, far more than one box can hold; every other control keeps its token.
    for (int i = 1; i <= 60; ++i) longWords << QStringLiteral("L%1").arg(i, 2, 10, QChar('0'));
    editor.set(QString::fromStdString(c.object), longWords.join(' '));
    const PdfText pdf = toPdf(printThroughWindow(c.layout, editor), dir);

    const ExpectedValue* cut = nullptr;
    for (const ExpectedValue& v : c.layout.values) {
      if (v.object == c.object)
        cut = &v;
      else
        expectValueInPlace(pdf, v, expectedWords(v, tokens));
    }
    ASSERT_NE(cut, nullptr);
    const Box box = onPaper(cut->box);
    // One line: every word of the long value lies on the value's own line and nowhere else.
    int onLine = 0;
    for (const PdfWord& w : pdf.words) {
      // Tokens start with '[', so the cheap check on the first letter skips them before the list
      // lookup.
      if (!w.text.startsWith('L') || !longWords.contains(w.text)) continue;
      EXPECT_NEAR(w.yMid(), box.y + box.height / 2, kTolerance) << w.text.toStdString();
      ++onLine;
    }
    // More than ten of the long words must be visible, all on the value's own line.
    EXPECT_GT(onLine, 10);
    // Cut at the edge: ink right up to the value's edge, none between it and the box's outline.
    const QImage image = rasterPage(pdfPath(dir), 0, QString::fromStdString(dir.path()));
    // Ink must reach the last 3 mm of the box, and the 0.6 mm strip just beyond its right edge
    // must stay blank.
    EXPECT_FALSE(isBlank(image, {box.right() - 3, box.y + 0.6, 3, box.height - 1.2}));
    EXPECT_TRUE(isBlank(image, {box.right() + 0.2, box.y + 0.6, 0.6, box.height - 1.2}));
  }
}

TEST(DocumentLayout, LineBreaksInsideAValueStayOnTheValuesOneLine) {
  // A card imported from elsewhere may carry a line break inside a field; half of a second
  // line squeezed into a one-line box would be unreadable, so the value stays on one line.
  const ExpectedLayout layout = certificateLayout();
  TempDir dir;
  FakeEditor editor(*layout.record);
  const auto tokens = fillWithTokens(editor);
  // The CR LF pair and the tab must each print as a single space.
  editor.set("txtNote", QStringLiteral("prima riga\r\nseconda\triga"));
  const PdfText pdf = toPdf(printThroughWindow(layout, editor), dir);
  for (const ExpectedValue& v : layout.values) {
    if (v.object == "txtNote")
      expectValueInPlace(pdf, v, "prima riga seconda riga");
    else
      expectValueInPlace(pdf, v, expectedWords(v, tokens));
  }
}

}  // namespace
}  // namespace carvetra::test
