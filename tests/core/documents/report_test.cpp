/*
 * Tests the report engine. A Report holds one Page whose objects sit either on the page itself or
 * inside bands. prepare lays them out into PreparedPage copies, offset by the margins, turns the
 * paper for landscape and expands "[DATE]" only in objects with expressions on. A MasterData band
 * of memo lines is split between lines over as many pages as needed, with the title once at the
 * top and the footer once after the last line. Each prepare replaces the earlier pages and leaves
 * the template's text as it was.
 */
#include "core/documents/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carvetra::report {
namespace {

// Tolerance in millimetres for positions summed from fractional heights such as 3.4.
constexpr double kEps = 1e-6;

ReportObject named(std::string name, Box box) {
  ReportObject o;
  o.name = std::move(name);
  o.box = box;
  return o;
}

// A page with no bands: one named object at x 10, y 20 and one unnamed fixed object.
Report pageReport() {
  Page page;
  page.objects.push_back(named("txtTarga", {10, 20, 50, 4}));
  page.objects.push_back(named("", {0, 0, 190, 5}));
  return Report("Prova", page);
}

// A list like the printed ones: a title band, a data band with one memo of lines, a footer.
Report bandReport(int lineCount) {
  Page page;
  page.orientation = Orientation::Landscape;
  Band title{"ReportTitle", BandKind::ReportTitle, 8, {named("txtTitolo", {2, 1, 273, 5})}};
  ReportObject memo = named("txtRiepilogo", {3, 0, 273, 0});
  memo.linePitch = 3.4;
  for (int i = 0; i < lineCount; ++i) memo.lines.push_back("riga " + std::to_string(i));
  // The memo is lineCount × 3.4 mm tall and the band adds a 2.6 mm gap: 3 lines give a memo of
  // 10.2 and a band of 12.8.
  memo.box.height = memo.linePitch * lineCount;
  Band data{"MasterData", BandKind::MasterData, memo.box.height + 2.6, {memo}};
  ReportObject footerText = named("txtPagina", {3, 2, 272, 5});
  footerText.setText("Stampa eseguita in data [DATE]");
  footerText.expressions = true;
  Band footer{"Footer", BandKind::Footer, 8, {footerText}};
  page.bands = {title, data, footer};
  return Report("Lista", page);
}

const ReportObject* find(const PreparedPage& page, std::string_view name) {
  for (const ReportObject& o : page.objects)
    if (o.name == name) return &o;
  return nullptr;
}

// Names match in any letter case, and lookups reach objects inside bands as well as those on the
// page.
TEST(Report, FindsObjectsAndBandsByNameWhateverTheLetterCase) {
  Report report = bandReport(3);
  EXPECT_EQ(report.findObject("TXTRIEPILOGO"), &report.page().bands[1].objects[0]);
  EXPECT_EQ(report.findObject("txttitolo"), &report.page().bands[0].objects[0]);
  EXPECT_EQ(report.findBand("masterdata"), &report.page().bands[1]);
  EXPECT_EQ(report.findObject("txtNessuno"), nullptr);
  EXPECT_EQ(report.findBand("Nessuna"), nullptr);

  Report onPage = pageReport();
  EXPECT_EQ(onPage.findObject("TxtTarga"), &onPage.page().objects[0]);
  // The fixed parts have no name and are never found, not even by an empty one.
  EXPECT_EQ(onPage.findObject(""), nullptr);
}

// setText keeps outer blanks and brackets on a single line; empty text leaves no line at all
// rather than one empty line.
TEST(Report, SetTextKeepsTheTextAsItIsOnOneLine) {
  ReportObject o;
  o.setText("  [Classe] x [DATE]  ");
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_EQ(o.text(), "  [Classe] x [DATE]  ");
  o.setText("");
  EXPECT_TRUE(o.lines.empty());
  EXPECT_EQ(o.text(), "");
}

// Only the exact upper-case "[DATE]" is replaced, every time it occurs; other bracketed words and
// a lone "[" pass through.
TEST(Report, ExpandsOnlyTheDate) {
  const PrepareContext context{"05/06/2024"};
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"[DATE]", "05/06/2024"},
      {"Stampa eseguita in data [DATE]", "Stampa eseguita in data 05/06/2024"},
      {"[DATE] e [DATE]", "05/06/2024 e 05/06/2024"},
      {"[Date] [TIME] [x] [", "[Date] [TIME] [x] ["},
      {"[[DATE]]", "[05/06/2024]"},
  };
  for (const auto& c : cases) EXPECT_EQ(expandExpressions(c.in, context), c.out) << c.in;
}

// Prepared positions add the 10 mm margins: txtTarga, designed at x 10, y 20, lands at 20, 30; the
// unnamed fixed object is printed too, making two objects.
TEST(Report, PreparedPageHoldsThePageObjectsInsideTheMargins) {
  Report report = pageReport();
  report.findObject("txtTarga")->setText("AB123CD");
  report.prepare({});
  ASSERT_EQ(report.preparedPages().size(), 1u);
  const PreparedPage& page = report.preparedPages()[0];
  EXPECT_EQ(page.width, 210);
  EXPECT_EQ(page.height, 297);
  const ReportObject* targa = find(page, "txtTarga");
  ASSERT_NE(targa, nullptr);
  EXPECT_DOUBLE_EQ(targa->box.x, 20);
  EXPECT_DOUBLE_EQ(targa->box.y, 30);
  EXPECT_EQ(targa->text(), "AB123CD");
  EXPECT_EQ(page.objects.size(), 2u);
}

// The second prepare must replace the one page, not append another.
TEST(Report, PrepareDiscardsTheEarlierPages) {
  Report report = pageReport();
  report.findObject("txtTarga")->setText("PRIMA");
  report.prepare({});
  report.findObject("txtTarga")->setText("SECONDA");
  report.prepare({});
  ASSERT_EQ(report.preparedPages().size(), 1u);
  EXPECT_EQ(find(report.preparedPages()[0], "txtTarga")->text(), "SECONDA");
}

// Landscape swaps the A4 sides, so the portrait 210 × 297 of a default page becomes 297 × 210.
TEST(Report, LandscapeTurnsThePaper) {
  Report report = bandReport(0);
  report.prepare({});
  EXPECT_EQ(report.preparedPages()[0].width, 297);
  EXPECT_EQ(report.preparedPages()[0].height, 210);
  EXPECT_EQ(report.preparedPages()[0].orientation, Orientation::Landscape);
}

// Expansion happens in the prepared copy, so the template keeps "[DATE]" and a later prepare with
// a new date expands again.
TEST(Report, DateIsPutInThePreparedPageNotInTheTemplate) {
  Report report = bandReport(1);
  report.prepare({"01/01/2024"});
  const auto& pages = report.preparedPages();
  EXPECT_EQ(find(pages.back(), "txtPagina")->text(), "Stampa eseguita in data 01/01/2024");
  EXPECT_EQ(report.findObject("txtPagina")->text(), "Stampa eseguita in data [DATE]");
  report.prepare({"02/01/2024"});
  EXPECT_EQ(find(report.preparedPages().back(), "txtPagina")->text(), "Stampa eseguita in data 02/01/2024");
}

// Whatever the number of lines: each line once and in order, nothing outside the printable
// area, every page but the last full, the title once at the top of the first page and the
// footer once after the last line.
TEST(Report, DataBandSplitsAcrossPagesBetweenLines) {
  // With an 8 mm title and 3.4 mm lines in 190 mm, the first page holds 53 lines (8 + 53 × 3.4 =
  // 188.2) and later pages hold 55 (187), so these counts sit around the first break and at 108,
  // where two pages are full.
  for (int count : {0, 1, 50, 51, 52, 53, 54, 55, 56, 107, 108, 200, 500}) {
    SCOPED_TRACE(count);
    Report report = bandReport(count);
    report.prepare({"01/01/2024"});
    const auto& pages = report.preparedPages();
    ASSERT_FALSE(pages.empty());
    // Landscape height 210 less the 10 mm bottom margin; the top margin of 10 bounds the other
    // side.
    const double bottom = 210 - 10;
    std::vector<std::string> seen;
    int titles = 0, footers = 0;
    std::size_t lastLinePage = 0;
    double lastLineBottom = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const ReportObject& o : pages[p].objects) {
        EXPECT_GE(o.box.y, 10 - kEps);
        EXPECT_LE(o.box.bottom(), bottom + kEps);
        if (o.name == "txtTitolo") {
          ++titles;
          EXPECT_EQ(p, 0u);
          // The 10 mm top margin plus the title's own offset of 1 mm.
          EXPECT_DOUBLE_EQ(o.box.y, 11);
        }
        if (o.name == "txtRiepilogo" && !o.lines.empty()) {
          EXPECT_DOUBLE_EQ(o.box.height, 3.4 * o.lines.size());
          seen.insert(seen.end(), o.lines.begin(), o.lines.end());
          // Lines go on to a new page only when the next one no longer fits.
          if (p > 0 && lastLinePage == p - 1) {
            // When the previous page also held lines, one more 3.4 mm line must not have fit below
            // its last one.
            EXPECT_GT(lastLineBottom + 3.4, bottom);
          }
          lastLinePage = p;
          lastLineBottom = o.box.bottom();
        }
        if (o.name == "txtPagina") {
          ++footers;
          EXPECT_EQ(p, pages.size() - 1);
          // The footer follows the last line, either on a later page or lower on the same page.
          EXPECT_TRUE(p > lastLinePage || o.box.y > lastLineBottom);
        }
      }
    }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(footers, 1);
    // ASSERT rather than EXPECT, since the loop below indexes seen up to count.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(seen[i], "riga " + std::to_string(i));
  }
}

TEST(Report, FooterThatNoLongerFitsGoesWholeToTheNextPage) {
  // 53 lines end 8 + 53 * 3.4 + 2.6 = 190.8 mm into a page of 190: the data band is cut
  // before its gap, the footer starts a page of its own.
  Report report = bandReport(53);
  report.prepare({});
  const auto& pages = report.preparedPages();
  ASSERT_EQ(pages.size(), 2u);
  const ReportObject* footer = find(pages[1], "txtPagina");
  ASSERT_NE(footer, nullptr);
  // Below 18 mm means the footer starts within the first 8 mm of its page, its band height, so it
  // opens that page.
  EXPECT_LT(footer->box.y, 10 + 8);
  EXPECT_EQ(find(pages[0], "txtPagina"), nullptr);
}

TEST(Report, PreparingAgainGivesTheSamePages) {
  Report report = bandReport(120);
  report.prepare({"01/01/2024"});
  // Copied by value, since the next prepare replaces the pages that preparedPages refers to.
  const auto first = report.preparedPages();
  report.prepare({"01/01/2024"});
  const auto& second = report.preparedPages();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t p = 0; p < first.size(); ++p) {
    ASSERT_EQ(first[p].objects.size(), second[p].objects.size());
    for (std::size_t i = 0; i < first[p].objects.size(); ++i)
      EXPECT_EQ(first[p].objects[i].lines, second[p].objects[i].lines);
  }
}

}  // namespace
}  // namespace carvetra::report
