// List printing as the search windows and pending lists call it, read back from PDF.
#include "gui/documents/list_printing.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QWidget>

#include "gui/documents/report_painter.h"
#include "support/document_fixtures.h"
#include "support/pdf_reader.h"
#include "support/temp_dir.h"

namespace carvetra::test {
namespace {

// The expected step between two printed lines: 12.822 units at 96 per 25.4 mm, about 3.39 mm.
constexpr double kLineMm = 12.822 / (96 / 25.4);

// Numbers are padded to three digits, so R001 to R100 are distinct whole words that can be looked
// up one by one.
QStringList hundredLines() {
  QStringList lines;
  for (int i = 1; i <= 100; ++i)
    lines << QStringLiteral("R%1   AB%2CD   Fiat Punto      Rossi Mario        [nota %3]")
                 .arg(i, 3, 10, QChar('0'))
                 .arg(i, 3, 10, QChar('0'))
                 .arg(i);
  return lines;
}

// A throwaway owner stands in for the calling window. An empty result instead of indexing lets
// later asserts fail cleanly when nothing was printed.
std::vector<report::PreparedPage> printed(const QString& title, const QStringList& lines) {
  OutputRecorder recorder;
  QWidget owner;
  printList(&owner, title, lines);
  EXPECT_EQ(recorder.printed.size(), 1u);
  return recorder.printed.empty() ? std::vector<report::PreparedPage>() : recorder.printed[0];
}

// Each call writes to the same lista.pdf in dir and reads its text back.
PdfText toPdf(const std::vector<report::PreparedPage>& pages, const TempDir& dir) {
  const QString path = QString::fromStdString(dir.file("lista.pdf"));
  EXPECT_TRUE(writePdf(pages, path, "Lista"));
  return readPdfText(path);
}

std::vector<PdfWord> wordsNamed(const PdfText& pdf, const QString& text) {
  std::vector<PdfWord> found;
  for (const PdfWord& w : pdf.words)
    if (w.text == text) found.push_back(w);
  return found;
}

TEST(ListPrinting, HundredLinesRunOverLandscapePagesTitleOnceFooterAfterTheLastLine) {
  TempDir dir;
  const QStringList lines = hundredLines();
  const PdfText pdf = toPdf(printed("Riepilogo veicoli e proprietari", lines), dir);
  // A hundred lines don't fit on one page, and every page is A4 landscape, 297 by 210 mm.
  ASSERT_GE(pdf.pages.size(), 2u);
  for (const PdfPage& page : pdf.pages) {
    EXPECT_NEAR(page.width, 297, 0.5);
    EXPECT_NEAR(page.height, 210, 0.5);
  }

  // "proprietari" appears only in the title, so one hit proves that the title is printed once, on
  // the first page.
  const auto title = wordsNamed(pdf, "proprietari");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].page, 0);
  // The title's middle lies at 13.5 mm from the top.
  EXPECT_NEAR(title[0].yMid(), 10 + 1 + 2.5, 0.5);
  EXPECT_EQ(joined(wordsIn(pdf, 0, {12, 11, 273, 5})), "Riepilogo veicoli e proprietari");

  // Each line once, in order, one under the other, starting at the memo's left edge.
  int lastPage = 0;
  double lastY = 0;
  for (int i = 1; i <= 100; ++i) {
    const auto found = wordsNamed(pdf, QStringLiteral("R%1").arg(i, 3, 10, QChar('0')));
    ASSERT_EQ(found.size(), 1u) << i;
    const PdfWord& w = found[0];
    EXPECT_NEAR(w.xMin, 13, 0.5);
    // No line runs below 200 mm, so the bottom margin is kept.
    EXPECT_LT(w.yMax, 200 + 0.5);
    // Only lines on the same page are spaced one line step apart; the first line on a new page
    // starts afresh.
    if (w.page == lastPage && i > 1) {
      EXPECT_NEAR(w.yMid() - lastY, kLineMm, 0.05) << i;
    }
    EXPECT_GE(w.page, lastPage);
    lastPage = w.page;
    lastY = w.yMid();
  }
  const QString date = QDate::currentDate().toString("dd/MM/yyyy");
  const auto footer = wordsNamed(pdf, date);
  ASSERT_EQ(footer.size(), 1u);
  EXPECT_EQ(footer[0].page, static_cast<int>(pdf.pages.size()) - 1);
  // The footer comes after the last line, either on a later page or lower on the same page.
  EXPECT_TRUE(footer[0].page > lastPage || footer[0].yMin > lastY);
  EXPECT_EQ(wordsNamed(pdf, "eseguita").size(), 1u);
  // The list is printed in a monospaced font that is embedded in the PDF.
  EXPECT_TRUE(pdfFonts(QString::fromStdString(dir.file("lista.pdf"))).contains("LiberationMono"));
}

// Printing is repeatable, and the lines in all txtRiepilogo objects add up to 100, so no line is
// lost or doubled at a page break.
TEST(ListPrinting, PrintingTwiceGivesTheSameDocument) {
  const QStringList lines = hundredLines();
  const auto first = printed("Titolo", lines);
  const auto second = printed("Titolo", lines);
  ASSERT_EQ(first.size(), second.size());
  std::size_t total = 0;
  for (std::size_t p = 0; p < first.size(); ++p) {
    ASSERT_EQ(first[p].objects.size(), second[p].objects.size());
    for (std::size_t i = 0; i < first[p].objects.size(); ++i) {
      EXPECT_EQ(first[p].objects[i].lines, second[p].objects[i].lines);
      if (first[p].objects[i].name == "txtRiepilogo") total += first[p].objects[i].lines.size();
    }
  }
  EXPECT_EQ(total, 100u);
}

TEST(ListPrinting, EmptyListPrintsTitleAndFooterWithNothingBetween) {
  TempDir dir;
  const PdfText pdf = toPdf(printed("Riepilogo proprietari da ricontattare", {}), dir);
  ASSERT_EQ(pdf.pages.size(), 1u);
  EXPECT_EQ(joined(wordsIn(pdf, 0, {12, 11, 273, 5})), "Riepilogo proprietari da ricontattare");
  // Title band 8 mm, an empty data band of 10 units, then the footer's bar 2 mm into its band.
  const double footerTop = 10 + 8 + 10 / (96 / 25.4) + 2;
  const QString expected = "Stampa eseguita in data " + QDate::currentDate().toString("dd/MM/yyyy");
  EXPECT_EQ(joined(wordsIn(pdf, 0, {13, footerTop, 272, 5})), expected);
  // Four title words and five footer words ("Stampa eseguita in data" and the date), so nothing
  // else is on the page.
  EXPECT_EQ(static_cast<int>(pdf.words.size()), 4 + 5);
}

TEST(ListPrinting, LinesPrintLiterallyAndLongOnesAreCutAtTheBoxEdge) {
  TempDir dir;
  const QString longLine = QString("W").repeated(200);
  const PdfText pdf = toPdf(printed("Lista", {"nota [DATE] [Targa] fine", longLine}), dir);
  // Bracketed words are printed as written, not replaced with data.
  EXPECT_EQ(wordsNamed(pdf, "[DATE]").size(), 1u);
  EXPECT_EQ(wordsNamed(pdf, "[Targa]").size(), 1u);
  const QImage image = rasterPage(QString::fromStdString(dir.file("lista.pdf")), 0, QString::fromStdString(dir.path()));
  // Top of the second line, the one of 200 W's.
  const double lineTop = 10 + 8 + kLineMm;
  // Ink just left of 286 mm but none from 286.2 mm on, so the long line stops at the box edge
  // instead of running to the page edge.
  EXPECT_FALSE(isBlank(image, {283, lineTop + 0.5, 3, kLineMm - 1}));
  EXPECT_TRUE(isBlank(image, {286.2, lineTop + 0.5, 10, kLineMm - 1}));
}

TEST(ListPrinting, WindowTitleAndPrinterFailure) {
  OutputRecorder recorder;
  recorder.printOutcome = PrintOutcome::Failed;
  QWidget owner;
  printList(&owner, "Riepilogo veicoli non cancellati dal PRA", {"riga"});
  // The pages still reach the printer hook when printing then fails, and the title goes to
  // txtTitolo.
  ASSERT_EQ(recorder.printed.size(), 1u);
  EXPECT_EQ(objectText(recorder.printed[0][0], "txtTitolo"), "Riepilogo veicoli non cancellati dal PRA");
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].kind, MsgKind::Critical);
  EXPECT_EQ(recorder.messages[0].text, printFailedText());
}

}  // namespace
}  // namespace carvetra::test
