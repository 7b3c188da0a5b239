/*
 * Tests the summary list. listTemplate builds a landscape report of a title band, a data band
 * holding one memo object, and a footer band. fillList puts a title and the lines into it and
 * sizes the memo and its band to the number of lines. Lines and title print as given. Only the
 * footer, the one object with expressions on, gets the date that prepare is given.
 */
#include "core/documents/list_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carvetra {
namespace {

using report::mmToUnits;

// Gives "riga 1" to "riga count", distinct and in order, so a lost or repeated line would show.
std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("riga " + std::to_string(i));
  return lines;
}

// Expected name, kind and height in millimetres of each band, in printing order.
TEST(ListReport, TemplateAsDesigned) {
  report::Report list = listTemplate();
  EXPECT_EQ(list.name(), "Riepilogo dati");
  const report::Page& page = list.page();
  EXPECT_EQ(page.name, "Page");
  EXPECT_EQ(page.width(), 297);
  EXPECT_EQ(page.height(), 210);
  EXPECT_EQ(page.marginLeft + page.marginRight, 20);
  EXPECT_EQ(page.marginTop + page.marginBottom, 20);

  const struct {
    const char* band;
    report::BandKind kind;
    double height;
  } bands[] = {{"ReportTitle", report::BandKind::ReportTitle, 8},
               {"MasterData", report::BandKind::MasterData, 28},
               {"Footer", report::BandKind::Footer, 8}};
  ASSERT_EQ(page.bands.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(page.bands[i].name, bands[i].band);
    EXPECT_EQ(page.bands[i].kind, bands[i].kind);
    EXPECT_EQ(page.bands[i].height, bands[i].height);
  }

  // Fill shared by the title and the footer; the memo has none.
  const report::Colour slateGrey{0x70, 0x80, 0x90};
  const report::ReportObject* titolo = list.findObject("txtTitolo");
  EXPECT_EQ(titolo->font.family, "Verdana");
  EXPECT_TRUE(titolo->font.bold);
  EXPECT_EQ(titolo->font.points, 9);
  EXPECT_EQ(titolo->font.colour, report::kWhite);
  EXPECT_EQ(titolo->fill, slateGrey);
  EXPECT_EQ(titolo->text(), "Riepilogo");
  EXPECT_FALSE(titolo->expressions);

  const report::ReportObject* riepilogo = list.findObject("txtRiepilogo");
  EXPECT_EQ(riepilogo->font.family, "Courier New");
  EXPECT_EQ(riepilogo->font.points, 8);
  EXPECT_FALSE(riepilogo->fill.has_value());
  EXPECT_FALSE(riepilogo->expressions);
  EXPECT_EQ(riepilogo->box.width, 273);
  EXPECT_EQ(riepilogo->box.height, 27);

  const report::ReportObject* pagina = list.findObject("txtPagina");
  EXPECT_EQ(pagina->font.family, "Verdana");
  EXPECT_EQ(pagina->font.points, 8);
  EXPECT_EQ(pagina->fill, slateGrey);
  EXPECT_EQ(pagina->text(), "Stampa eseguita in data [DATE]");
  EXPECT_TRUE(pagina->expressions);
}

// Each line adds 12.822 report units to the memo, and the band stays 10 units taller than the
// memo: 2 lines give 2 × 12.822 = 25.644 and 35.644, and no lines give 0 and 10.
TEST(ListReport, HeightsFollowTheNumberOfLines) {
  const struct {
    int lines;
    double memoUnits;
    double bandUnits;
  } cases[] = {{0, 0, 10}, {1, 12.822, 22.822}, {2, 25.644, 35.644}, {100, 1282.2, 1292.2}};
  for (const auto& c : cases) {
    report::Report list = listTemplate();
    const auto lines = numberedLines(c.lines);
    fillList(list, "Titolo", lines);
    EXPECT_NEAR(mmToUnits(list.findObject("txtRiepilogo")->box.height), c.memoUnits, 1e-9) << c.lines;
    EXPECT_NEAR(mmToUnits(list.findBand("MasterData")->height), c.bandUnits, 1e-9) << c.lines;
  }
}

// Filling twice with the same 100 lines must give the same page count, so a fill replaces the
// lines instead of adding to them; the memo keeps them untrimmed.
TEST(ListReport, FillingAgainReplacesTheLines) {
  report::Report list = listTemplate();
  const auto first = numberedLines(100);
  fillList(list, "Primo", first);
  list.prepare({"01/01/2024"});
  const std::size_t firstPages = list.preparedPages().size();
  fillList(list, "Primo", first);
  list.prepare({"01/01/2024"});
  EXPECT_EQ(list.preparedPages().size(), firstPages);
  EXPECT_EQ(list.findObject("txtRiepilogo")->lines, first);

  const std::vector<std::string> second = {"  una riga  ", "[DATE] [x]"};
  fillList(list, "Secondo", second);
  EXPECT_EQ(list.findObject("txtRiepilogo")->lines, second);
  EXPECT_EQ(list.findObject("txtTitolo")->text(), "Secondo");
}

// Brackets in the title and the lines, "[DATE]" included, stay literal; only the footer's "[DATE]"
// becomes the date passed to prepare.
TEST(ListReport, LinesPrintLiterallyAndTheFooterShowsTheDate) {
  report::Report list = listTemplate();
  const std::vector<std::string> lines = {"  nota [DATE] [Targa]  "};
  fillList(list, "Riepilogo [DATE]", lines);
  list.prepare({"09/10/2024"});
  const auto& page = list.preparedPages().front();
  for (const report::ReportObject& o : page.objects) {
    if (o.name == "txtRiepilogo") {
      EXPECT_EQ(o.text(), "  nota [DATE] [Targa]  ");
    } else if (o.name == "txtTitolo") {
      EXPECT_EQ(o.text(), "Riepilogo [DATE]");
    } else if (o.name == "txtPagina") {
      EXPECT_EQ(o.text(), "Stampa eseguita in data 09/10/2024");
    }
  }
}

}  // namespace
}  // namespace carvetra
