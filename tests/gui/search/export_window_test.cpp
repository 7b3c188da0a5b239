/*
 * Tests the export windows of the three archives. Opening one fills a preview grid from its
 * archive. cmdEsporta asks whether to export, writes an HTML document with an .xls name into the
 * test folder, then asks whether to open it. The fixture records each shown message in messages,
 * takes replies from answers and lists each file handed to be opened in opened. Other tests cover
 * a target that cannot be replaced, the year the certificate export reads, the hint line, each
 * archive's help topic and closing.
 */
#include "gui/search/export_window.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "gui/help/frmguida.h"
#include "gui/search/frmexpcertificati.h"
#include "gui/search/frmexpdeleghe.h"
#include "gui/search/frmexpveicoli.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

using test::card;

// The first question, asked when cmdEsporta is clicked; a No ends the export before any file is
// touched.
const char* const kAskExport =
    "L'esportazione dei dati in Excel pu\xC3\xB2 richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
// Asked only after the document is written; a Yes hands the file to be opened.
const char* const kAskOpen =
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
const char* const kFailed =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia "
    "gi\xC3\xA0 "
    "aperto.";

class ExportWindowTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
  }
  // The export is written next to the archive files, in the fixture's test folder.
  std::string exported() const { return dir.file("Veicoli_e_Proprietari.xls"); }
};

TEST_F(ExportWindowTest, ThePreviewShowsEveryCardUnderTheGridHeaders) {
  test::writeArchive(dir.file("Veicoli.pro"), test::exportSampleCards());
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  EXPECT_EQ(w->windowTitle(), " Esporta archivio veicoli e proprietari in Microsoft Excel");
  auto* grid = child<QTableView>(w.get(), "grdRecords");
  const QAbstractItemModel* model = grid->model();
  // 26 columns, and one row for each of the two sample cards.
  ASSERT_EQ(model->columnCount(), 26);
  ASSERT_EQ(model->rowCount(), 2);

  const struct {
    int column;
    const char* header;
    int width;
    const char* name;
  } columns[] = {{0, "N.", 60, "colNum"},         {1, "Classe veicolo", 180, "colClasse"},
                 {4, "Targa", 150, "colTarga"},   {14, "Ente di rilascio", 220, "colEnteRilPro"},
                 {19, "E-mail", 200, "colEmail"}, {25, "Questioni in sospeso", 350, "colQuestioni"}};
  for (const auto& c : columns) {
    EXPECT_EQ(model->headerData(c.column, Qt::Horizontal).toString(), c.header);
    EXPECT_EQ(model->headerData(c.column, Qt::Horizontal, ExportModel::ColumnNameRole).toString(), c.name);
    EXPECT_EQ(grid->horizontalHeader()->sectionSize(c.column), c.width) << c.header;
  }
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 21);
  EXPECT_TRUE(grid->alternatingRowColors());

  const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
  // Column 0 numbers the rows from 1, not from 0.
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(1, 0), "2");
  EXPECT_EQ(cell(0, 5), "ZFA14100000123");
  EXPECT_EQ(cell(0, 8), QString::fromUtf8("Niccol\xC3\xB2 Rossi"));
  EXPECT_EQ(cell(1, 9), "00743110157");
  // Text that looks like markup is shown as it stands in the grid.
  EXPECT_EQ(cell(1, 24), "</table>");
}

TEST_F(ExportWindowTest, ExportWritesTheDocumentAndOpensItWhenAsked) {
  test::writeArchive(dir.file("Veicoli.pro"), test::exportSampleCards());
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  // No answers are preset here, and the test expects both questions to be passed.
  click(w.get(), "cmdEsporta");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].kind, MsgKind::Question);
  EXPECT_EQ(messages[0].text, QString::fromUtf8(kAskExport));
  EXPECT_EQ(messages[1].kind, MsgKind::Question);
  EXPECT_EQ(messages[1].text, kAskOpen);
  // Compared byte for byte with a stored document.
  EXPECT_EQ(test::readBytes(exported()), test::readBytes(CARVETRA_FIXTURES "/search/Veicoli_e_Proprietari.xls"));
  EXPECT_EQ(opened, std::vector<QString>{QString::fromStdString(exported())});
  EXPECT_TRUE(w->isVisible());
}

TEST_F(ExportWindowTest, NoToTheFirstQuestionWritesNothing) {
  test::writeArchive(dir.file("Veicoli.pro"), test::exportSampleCards());
  test::writeBytes(exported(), "earlier export");
  // One No answers the first question: only one message is shown and the earlier export is kept.
  answers = {QMessageBox::No};
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  click(w.get(), "cmdEsporta");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(test::readBytes(exported()), "earlier export");
  EXPECT_TRUE(opened.empty());
}

TEST_F(ExportWindowTest, NoToTheSecondQuestionLeavesTheFileUnopened) {
  answers = {QMessageBox::Yes, QMessageBox::No};
  auto w = open<TfrmExpDeleghe>(deleghe.get());
  click(w.get(), "cmdEsporta");
  EXPECT_EQ(messages.size(), 2u);
  // No Deleghe.pro is written, so the document is the head alone followed by the closing tags.
  EXPECT_EQ(test::readBytes(dir.file("Deleghe_per_Demolizioni.xls")),
            exportHead(expDeleghe()) + "</table></body></html>");
  EXPECT_TRUE(opened.empty());
}

TEST_F(ExportWindowTest, AFileThatCannotBeReplacedGivesTheExportMessage) {
  test::writeBytes(exported(), "open in the spreadsheet");
  test::makeReadOnly(exported());
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  click(w.get(), "cmdEsporta");
  // The export question comes first; the failure follows as a plain message and the old file stays
  // as it was.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].kind, MsgKind::Plain);
  EXPECT_EQ(messages[1].text, QString::fromUtf8(kFailed));
  EXPECT_EQ(test::readBytes(exported()), "open in the spreadsheet");
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(ExportWindowTest, TheCertificateExportTakesTheYearOpenInTheEditor) {
  // Two yearly archives: only the 2021 card reaches the preview and the document.
  test::writeArchive(dir.file("2021.pra"), {card(certificatoLayout(), {{"NumCert", "1/2021"}, {"Cancellato", kSi}})});
  test::writeArchive(dir.file("2022.pra"), {card(certificatoLayout(), {{"NumCert", "1/2022"}})});
  auto w = open<TfrmExpCertificati>(certificati.get());
  const QAbstractItemModel* model = child<QTableView>(w.get(), "grdRecords")->model();
  ASSERT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->index(0, 1).data().toString(), "1/2021");
  EXPECT_EQ(model->index(0, 25).data().toString(), QString::fromUtf8("S\xC3\xAC"));
  click(w.get(), "cmdEsporta");
  const std::string document = test::readBytes(dir.file("Certificati_di_Rottamazione.xls"));
  // A raw string cannot hold an escape, so the literal is split to put the single byte between its
  // parts; the tail shows it is the last cell of the last row.
  EXPECT_NE(document.find(R"(sdnum="1040;0;@">1/2021</td>)"), std::string::npos);
  EXPECT_NE(document.find(R"(sdnum="1040;0;@">S)"
                          "\xEC"
                          "</td></tr></table>"),
            std::string::npos);
}

TEST_F(ExportWindowTest, TheHintLineNamesTheButtonUnderTheMouse) {
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  auto* panInfo = child<QLabel>(w.get(), "panInfo");
  EXPECT_EQ(panInfo->text(), "Esportazione archivio in Microsoft Excel.");
  const struct {
    const char* control;
    const char* hint;
  } hints[] = {{"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
               {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
               {"cmdEsci", "Esci da questo ambiente di lavoro."}};
  for (const auto& h : hints) {
    // Each hover writes the control's hint; moving onto the grid's viewport clears the line again.
    QTest::mouseMove(child(w.get(), h.control));
    EXPECT_EQ(panInfo->text(), h.hint);
    QTest::mouseMove(child<QTableView>(w.get(), "grdRecords")->viewport());
    EXPECT_EQ(panInfo->text(), "");
  }
}

TEST_F(ExportWindowTest, CmdGuidaOpensTheExportTopicOfItsArchive) {
  const struct {
    Archive archive;
    const char* title;
  } topics[] = {{Archive::Veicoli, "Esportazione archivio veicoli e proprietari in Microsoft Excel."},
                {Archive::Deleghe, "Esportazione archivio deleghe per demolizioni in Microsoft Excel."},
                {Archive::Certificati, "Esportazione archivio Certificati di Rottamazione in Microsoft Excel."}};
  for (const auto& t : topics) {
    std::unique_ptr<QDialog> w;
    if (t.archive == Archive::Veicoli) w = open<TfrmExpVeicoli>(veicoli.get());
    if (t.archive == Archive::Deleghe) w = open<TfrmExpDeleghe>(deleghe.get());
    if (t.archive == Archive::Certificati) w = open<TfrmExpCertificati>(certificati.get());
    QString shown;
    // Fires once the modal help window's own event loop runs, reads its title and closes it, so
    // the click below returns; with no help window active, shown stays empty and the check fails.
    QTimer::singleShot(0, [&shown] {
      auto* guide = qobject_cast<TfrmGuida*>(QApplication::activeModalWidget());
      if (!guide) return;
      shown = guide->findChild<QLabel*>("lblTitolo")->text();
      guide->reject();
    });
    click(w.get(), "cmdGuida");
    EXPECT_EQ(shown, t.title);
    EXPECT_TRUE(w->isVisible());
  }
}

TEST_F(ExportWindowTest, CmdEsciClosesTheWindow) {
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  click(w.get(), "cmdEsci");
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace carvetra
