/*
 * Tests the printable templates that documentTemplate builds for the three documents. Each holds a
 * one-page report and a list of value bindings, each naming a report object and the form controls
 * whose text goes into it. fillDocument reads every control through a ControlText callback, trims
 * the text and writes it into the bound objects. It joins two controls with one space where a
 * binding names both. setPrintMoment writes the vehicle card's footer, and the unnamed fixed texts
 * stay untouched.
 */
#include "core/documents/document_templates.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/archive/record.h"

namespace carvetra {
namespace {

// Control names expected for a layout: each Text field's name with "txt" in front; other field
// kinds give no control.
std::set<std::string> textControls(const RecordLayout& layout) {
  std::set<std::string> names;
  for (const FieldDef& f : layout.fields())
    if (f.kind == FieldKind::Text) names.insert("txt" + std::string(f.name));
  return names;
}

// Adapts a name-to-text map into the callback fillDocument reads; the lambda holds its own copy of
// the map, and any control not in it reads as an empty string.
ControlText from(const std::map<std::string, std::string>& controls) {
  return [controls](std::string_view name) {
    const auto it = controls.find(std::string(name));
    return it == controls.end() ? std::string() : it->second;
  };
}

// Gives "<assente>" when the object is missing, so a wrong name shows as a failed comparison
// instead of a null dereference.
std::string valueOf(DocumentTemplate& document, std::string_view object) {
  const report::ReportObject* o = document.report.findObject(object);
  return o ? o->text() : "<assente>";
}

// The union of every binding's controls must equal the layout's text controls: a field with no
// binding fails, and so does a binding naming something that is not a text field; the counts catch
// objects added or lost.
TEST(DocumentTemplates, EveryTextFieldOfTheRecordHasItsValueObject) {
  const struct {
    Document document;
    const RecordLayout& layout;
    std::size_t objects;
  } cases[] = {
      {Document::Certificato, certificatoLayout(), 43},
      {Document::Delega, delegaLayout(), 40},
      {Document::SchedaVeicolo, veicoloLayout(), 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout.typeName());
    DocumentTemplate document = documentTemplate(c.document);
    EXPECT_EQ(document.values.size(), c.objects);
    std::set<std::string> controls;
    for (const ValueBinding& binding : document.values) {
      ASSERT_NE(document.report.findObject(binding.object), nullptr) << binding.object;
      // Each value object is named after the first control it shows.
      EXPECT_EQ(binding.controls.front(), binding.object);
      controls.insert(binding.controls.begin(), binding.controls.end());
    }
    EXPECT_EQ(controls, textControls(c.layout));
  }
}

// A default prepare must give exactly one page, so nothing on these templates may run past the
// bottom margin.
TEST(DocumentTemplates, DocumentsAreOnePortraitA4PageWithTenMillimetreMargins) {
  for (Document d : {Document::Certificato, Document::Delega, Document::SchedaVeicolo}) {
    DocumentTemplate document = documentTemplate(d);
    const report::Page& page = document.report.page();
    EXPECT_EQ(page.name, "Page1");
    EXPECT_EQ(page.width(), 210);
    EXPECT_EQ(page.height(), 297);
    EXPECT_EQ(page.marginLeft, 10);
    EXPECT_EQ(page.marginTop, 10);
    EXPECT_EQ(page.marginRight, 10);
    EXPECT_EQ(page.marginBottom, 10);
    EXPECT_TRUE(page.bands.empty());
    for (const report::ReportObject& o : page.objects) {
      EXPECT_EQ(o.font.family, "Arial");
      EXPECT_FALSE(o.font.bold);
      EXPECT_EQ(o.font.colour, report::kBlack);
      EXPECT_FALSE(o.expressions) << o.name;
    }
    document.report.prepare({});
    EXPECT_EQ(document.report.preparedPages().size(), 1u);
  }
  EXPECT_EQ(documentTemplate(Document::Certificato).report.name(), "Certificato di Rottamazione");
  EXPECT_EQ(documentTemplate(Document::Delega).report.name(), "Delega Demolizione");
  EXPECT_EQ(documentTemplate(Document::SchedaVeicolo).report.name(), "Scheda Veicolo e Proprietario");
}

// Only outer blanks, tabs and line breaks go; inner double blanks, brackets and a multibyte first
// letter stay, and a control left out of the map empties its object.
TEST(DocumentTemplates, FillingTrimsAndChangesNothingElse) {
  DocumentTemplate document = documentTemplate(Document::Certificato);
  fillDocument(document, from({
                             {"txtTarga", " \t ab123cd \r\n"},
                             {"txtParti", "  ruota  di scorta, [autoradio]  "},
                             {"txtData", "1/2/24"},
                             {"txtLuogoNascCon", "\xC3\xA0rezzo"},
                         }));
  EXPECT_EQ(valueOf(document, "txtTarga"), "ab123cd");
  EXPECT_EQ(valueOf(document, "txtParti"), "ruota  di scorta, [autoradio]");
  EXPECT_EQ(valueOf(document, "txtData"), "1/2/24");
  EXPECT_EQ(valueOf(document, "txtLuogoNascCon"), "\xC3\xA0rezzo");
  EXPECT_EQ(valueOf(document, "txtNumCert"), "");
}

// Each fill writes every bound object, so the note from the earlier card is cleared by the empty
// text the callback gives for it.
TEST(DocumentTemplates, FillingAgainLeavesOnlyTheNewCard) {
  DocumentTemplate document = documentTemplate(Document::Delega);
  fillDocument(document, from({{"txtTarga", "AA111AA"}, {"txtNote", "prima"}}));
  fillDocument(document, from({{"txtTarga", "BB222BB"}}));
  EXPECT_EQ(valueOf(document, "txtTarga"), "BB222BB");
  EXPECT_EQ(valueOf(document, "txtNote"), "");
}

// The callback answers "X" for every control, so any fixed text that fill touched would differ;
// comparing by index also needs fill to keep the number and order of objects.
TEST(DocumentTemplates, FillingLeavesTheFixedTextsAlone) {
  DocumentTemplate filled = documentTemplate(Document::Delega);
  fillDocument(filled, [](std::string_view) { return std::string("X"); });
  const DocumentTemplate designed = documentTemplate(Document::Delega);
  const auto& a = filled.report.page().objects;
  const auto& b = designed.report.page().objects;
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].name.empty()) {
      EXPECT_EQ(a[i].lines, b[i].lines);
    }
}

// The page is turned landscape first, so the test shows that fill sets portrait back rather than
// only leaving it.
TEST(DocumentTemplates, FillingTurnsThePagePortrait) {
  DocumentTemplate document = documentTemplate(Document::SchedaVeicolo);
  document.report.page().orientation = report::Orientation::Landscape;
  fillDocument(document, from({}));
  EXPECT_EQ(document.report.page().orientation, report::Orientation::Portrait);
}

// Place and province are each trimmed, then joined by one space that stays even when either or
// both are empty: "" and "" give " ".
TEST(DocumentTemplates, VehicleCardJoinsPlaceAndProvinceWithOneSpace) {
  const struct {
    const char* place;
    const char* province;
    const char* row;
  } cases[] = {
      {"Bologna", "BO", "Bologna BO"},
      {"  Bologna ", "", "Bologna "},
      {"", "BO", " BO"},
      {"", "", " "},
      {" San Lazzaro di Savena\t", " bo ", "San Lazzaro di Savena bo"},
  };
  for (const auto& c : cases) {
    DocumentTemplate document = documentTemplate(Document::SchedaVeicolo);
    fillDocument(document, from({{"txtLuogoNascPro", c.place},
                                 {"txtProvNascPro", c.province},
                                 {"txtComuneResPro", c.place},
                                 {"txtProvResPro", c.province}}));
    EXPECT_EQ(valueOf(document, "txtLuogoNascPro"), c.row) << c.place << "|" << c.province;
    EXPECT_EQ(valueOf(document, "txtComuneResPro"), c.row) << c.place << "|" << c.province;
    // The provinces have no row of their own.
    EXPECT_EQ(document.report.findObject("txtProvNascPro"), nullptr);
  }
}

// The footer reads its designed text until setPrintMoment fills it; on the certificate, which has
// no footer object, the call adds none.
TEST(DocumentTemplates, VehicleCardFooterTellsTheMomentOfPrinting) {
  DocumentTemplate document = documentTemplate(Document::SchedaVeicolo);
  EXPECT_EQ(valueOf(document, "txtCalce"), "Data e ora stampa");
  setPrintMoment(document, "07/03/2024", "09:05:01");
  EXPECT_EQ(valueOf(document, "txtCalce"), "Stampa eseguita in data 07/03/2024 alle ore 09:05:01");

  DocumentTemplate certificate = documentTemplate(Document::Certificato);
  setPrintMoment(certificate, "07/03/2024", "09:05:01");
  EXPECT_EQ(certificate.report.findObject("txtCalce"), nullptr);
}

}  // namespace
}  // namespace carvetra
