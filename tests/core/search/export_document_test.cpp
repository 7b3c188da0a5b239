/*
 * Tests the spreadsheet export of an archive. An ExportTable is built from an export kind and
 * filled either by load, which reads an archive file, or by addCard, which takes raw record bytes;
 * each row holds the kind's columns in the kind's order. The document is exportHead, then one
 * appendExportRow per row, then exportTail. writeExport writes that document to a path in blocks
 * and reports failure through its return value and an optional error string.
 */
#include "core/search/export_document.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace carvetra {
namespace {

using test::card;
using test::TempDir;

TEST(ExportTable, HoldsTheTrimmedValuesOfTheExportedFieldsInFileOrder) {
  TempDir dir;
  test::writeArchive(dir.file("Veicoli.pro"), test::exportSampleCards());
  // The kind decides which fields become columns and in what order, so a cell's column index is a
  // position in the kind's column list, not in the record layout.
  ExportTable table(expVeicoli());
  ASSERT_TRUE(table.load(dir.file("Veicoli.pro")));
  ASSERT_EQ(table.rowCount(), 2u);
  EXPECT_EQ(table.cell(0, 0), "Autovettura");
  EXPECT_EQ(table.cell(0, 4), "ZFA14100000123");
  EXPECT_EQ(table.cell(0, 7), "Niccol\xF2 Rossi");
  // A field with nothing in it gives an empty cell, not a cell of blanks.
  EXPECT_EQ(table.cell(0, 15), "");
  EXPECT_EQ(table.cell(1, 8), "00743110157");
  EXPECT_EQ(table.cell(1, 24), "Richiamare luned\xEC");
}

TEST(ExportTable, AMissingArchiveIsCreatedEmpty) {
  TempDir dir;
  ExportTable table(expCertificati());
  // Loading a file that does not exist succeeds: it creates an empty archive and gives a table
  // with no rows.
  EXPECT_TRUE(table.load(dir.file("2021.pra")));
  EXPECT_EQ(table.rowCount(), 0u);
  EXPECT_EQ(test::readBytes(dir.file("2021.pra")), "");
}

TEST(ExportDocument, TwoVehicleCardsGiveTheFixtureByteForByte) {
  TempDir dir;
  test::writeArchive(dir.file("Veicoli.pro"), test::exportSampleCards());
  ExportTable table(expVeicoli());
  ASSERT_TRUE(table.load(dir.file("Veicoli.pro")));
  // The fixture is compared byte for byte, so any change to the head, the cell markup or the
  // escaping breaks this test.
  ASSERT_TRUE(writeExport(dir.file("out.xls"), table));
  EXPECT_EQ(test::readBytes(dir.file("out.xls")),
            test::readBytes(CARVETRA_FIXTURES "/search/Veicoli_e_Proprietari.xls"));
}

TEST(ExportDocument, EscapesWhatWouldBreakTheTableAndKeepsTheRest) {
  ExportTable table(expDeleghe());
  const Record r = card(delegaLayout(), {{"Luogo", "a<b"}, {"Note", "R&D </table> x>y \"q\" 'a'"}, {"Firmata", kSi}});
  // addCard takes the record's raw bytes, so a table can be filled without any archive file.
  table.addCard(r.data());
  std::string row;
  appendExportRow(row, table, 0);
  const std::string cell = R"(<td style="text-align: left;" sdnum="1040;0;@">)";
  // Only <, > and & are replaced; double and single quotes pass through unchanged.
  EXPECT_TRUE(row.starts_with("<tr>" + cell + "a&lt;b</td>" + cell));
  EXPECT_NE(row.find(cell + "R&amp;D &lt;/table&gt; x&gt;y \"q\" 'a'</td>"), std::string::npos);
  EXPECT_TRUE(row.ends_with(cell + "S\xEC</td></tr>"));
}

TEST(ExportDocument, ManyRowsGoOutWholeAndInOrderAcrossTheWriteBlocks) {
  // 1,500 rows of about 1.6 kB take more than one block of a megabyte; every 100th row
  // is the longest there can be, each of its values as long as its field allows and
  // every character escaped.
  const std::string ampersands(250, '&');
  std::string longest;
  for (int i = 0; i < 250; ++i) longest += "&amp;";
  ExportTable table(expVeicoli());
  for (int i = 0; i < 1500; ++i) {
    Record r(veicoloLayout());
    for (const ExportColumn& c : expVeicoli().columns)
      r.setText(c.field, i % 100 == 0 ? ampersands : "Riga " + std::to_string(i));
    table.addCard(r.data());
  }
  // The expected bytes are built with the same head, row and tail functions, so this checks only
  // that writing in blocks neither loses nor reorders anything.
  std::string expected = exportHead(expVeicoli());
  for (std::size_t row = 0; row < table.rowCount(); ++row) appendExportRow(expected, table, row);
  expected += exportTail();
  TempDir dir;
  ASSERT_TRUE(writeExport(dir.file("out.xls"), table));
  const std::string written = test::readBytes(dir.file("out.xls"));
  // The limit here is 2u << 20, or 2,097,152 bytes; 1,500 rows of about 1.6 kB come to about 2.4
  // MB.
  EXPECT_GT(written.size(), 2u << 20);
  EXPECT_TRUE(written == expected);
  const std::string cell = R"(<td style="text-align: left;" sdnum="1040;0;@">)";
  // Row 0 is one of the longest rows, and it must be followed directly by row 1.
  EXPECT_NE(written.find(cell + longest + "</td></tr><tr>" + cell + "Riga 1"), std::string::npos);
  // The last row must come straight before the closing table tag.
  EXPECT_NE(written.find(cell + "Riga 1499</td></tr></table>"), std::string::npos);
}

TEST(ExportDocument, HeaderCellsCarryTheFileWidthsAndHeaders) {
  const std::string head = exportHead(expCertificati());
  // The sheet's name is the export kind's title.
  EXPECT_NE(head.find("<x:Name>Certificati di Rottamazione</x:Name>"), std::string::npos);
  EXPECT_NE(
      head.find(R"(<table x:str><tr><td style="text-align: left; font-weight: bold;" width=200>Certificato n.</td>)"),
      std::string::npos);
  EXPECT_TRUE(
      head.ends_with(R"(<td style="text-align: left; font-weight: bold;" width=180>Cancellato dal PRA</td></tr>)"));
  // The whole head is one line, with no newline anywhere in it.
  EXPECT_EQ(head.find('\n'), std::string::npos);
}

TEST(ExportDocument, AnEmptyArchiveGivesTheHeaderRowAlone) {
  TempDir dir;
  ExportTable table(expDeleghe());
  ASSERT_TRUE(writeExport(dir.file("out.xls"), table));
  // With no rows, the file is the head followed directly by the tail.
  EXPECT_EQ(test::readBytes(dir.file("out.xls")), exportHead(expDeleghe()) + "</table></body></html>");
}

TEST(ExportDocument, AReadOnlyTargetIsRefusedAndLeftAsItWas) {
  TempDir dir;
  test::writeBytes(dir.file("out.xls"), "earlier export");
  test::makeReadOnly(dir.file("out.xls"));
  ExportTable table(expVeicoli());
  std::string error;
  // writeExport returns false and fills the error string; the old content of the file stays as it
  // was.
  EXPECT_FALSE(writeExport(dir.file("out.xls"), table, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(test::readBytes(dir.file("out.xls")), "earlier export");
}

}  // namespace
}  // namespace carvetra
