// The print and preview windows on real widgets: filled from a stand-in editor, driven
// with the mouse, their output taken through the hooks instead of the printer.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/archive/record.h"
#include "core/documents/document_templates.h"
#include "gui/documents/frmanteprimacertificato.h"
#include "gui/documents/frmanteprimadelega.h"
#include "gui/documents/frmstampacertificato.h"
#include "gui/documents/frmstampadelega.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/ui/platform.h"
#include "gui/ui/windows.h"
#include "support/document_fixtures.h"
#include "support/temp_dir.h"

namespace carvetra::test {
namespace {

struct WindowCase {
  const char* objectName;
  const char* title;
  const char* action;
  bool preview;
  Document document;
  const RecordLayout* record;
  std::function<QDialog*(QWidget*)> make;
};

// Five windows: print and preview for the certificate and the delegation, and print alone for the
// vehicle card. Titles start with a blank because the windows' titles are compared exactly.
std::vector<WindowCase> windowCases() {
  return {
      {"frmStampaCertificato", " Stampa scheda", "Stampa", false, Document::Certificato, &certificatoLayout(),
       [](QWidget* o) { return new TfrmStampaCertificato(o); }},
      {"frmAnteprimaCertificato", " Anteprima di stampa", "Mostra anteprima", true, Document::Certificato,
       &certificatoLayout(), [](QWidget* o) { return new TfrmAnteprimaCertificato(o); }},
      {"frmStampaDelega", " Stampa scheda", "Stampa", false, Document::Delega, &delegaLayout(),
       [](QWidget* o) { return new TfrmStampaDelega(o); }},
      {"frmAnteprimaDelega", " Anteprima di stampa", "Mostra anteprima", true, Document::Delega, &delegaLayout(),
       [](QWidget* o) { return new TfrmAnteprimaDelega(o); }},
      {"frmStampaVeicolo", " Stampa scheda", "Stampa", false, Document::SchedaVeicolo, &veicoloLayout(),
       [](QWidget* o) { return new TfrmStampaVeicolo(o); }},
  };
}

// Every control holds a text of its own, with blanks around it that printing drops.
void fillCard(FakeEditor& editor, const QString& card) {
  // objectName().mid(3) drops the three-letter prefix: with card "Scheda", txtTarga holds "
  // Scheda Targa \t".
  for (QLineEdit* field : editor.fields()) field->setText("  " + card + " " + field->objectName().mid(3) + " \t");
}

// The trimmed text of one control as fillCard filled it: card "Scheda" and "txtTarga" give "Scheda
// Targa".
QString shown(const QString& card, const std::string& control) {
  return card + " " + QString::fromStdString(control).mid(3);
}

// What each value object must show for a card filled by fillCard.
void expectCard(const report::PreparedPage& page, Document document, const QString& card) {
  // Each value object must show the trimmed texts of its bound controls joined by one blank, so
  // controls txtA and txtB give "Scheda A Scheda B". Every binding in the template is checked, and
  // the failing object is named in the message.
  for (const ValueBinding& binding : documentTemplate(document).values) {
    QStringList parts;
    for (const std::string& control : binding.controls) parts << shown(card, control);
    EXPECT_EQ(QString::fromStdString(objectText(page, binding.object)), parts.join(' ')) << binding.object;
  }
}

// Each entry in either list is one output run, itself a list of pages.
const std::vector<std::vector<report::PreparedPage>>& outputOf(const OutputRecorder& r, bool preview) {
  return preview ? r.previewed : r.printed;
}

// Runs on shown windows so that geometry, fonts, cursors and the pixmap are real.
TEST(DocumentWindows, LookAsDesigned) {
  for (const WindowCase& c : windowCases()) {
    SCOPED_TRACE(c.objectName);
    FakeEditor editor(*c.record);
    std::unique_ptr<QDialog> window(c.make(&editor));
    window->show();
    EXPECT_EQ(window->objectName(), c.objectName);
    EXPECT_EQ(window->windowTitle(), c.title);
    EXPECT_EQ(window->parentWidget(), &editor);
    auto* annulla = window->findChild<QPushButton*>("btnAnnulla");
    auto* stampa = window->findChild<QPushButton*>("btnStampa");
    ASSERT_TRUE(annulla && stampa);
    EXPECT_EQ(annulla->text(), "Annulla");
    EXPECT_EQ(stampa->text(), c.action);
    // Annulla sits wholly to the left of the action button.
    EXPECT_LT(annulla->geometry().right(), stampa->geometry().left());
    EXPECT_EQ(stampa->font().family(), "Verdana");
    EXPECT_EQ(stampa->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(annulla->cursor().shape(), Qt::PointingHandCursor);
    // Equal minimum and maximum sizes mean the window can't be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    auto* picture = window->findChild<QLabel*>("imgIstruzioni");
    ASSERT_NE(picture, nullptr);
    // The instructions picture must load and not stay empty.
    EXPECT_FALSE(picture->pixmap().isNull());
  }
}

TEST(DocumentWindows, ActionFillsTheDocumentFromTheEditorAndCloses) {
  for (const WindowCase& c : windowCases()) {
    SCOPED_TRACE(c.objectName);
    // A fresh recorder per case keeps each window's counts starting at zero.
    OutputRecorder recorder;
    FakeEditor editor(*c.record);
    fillCard(editor, "Scheda");
    std::unique_ptr<QDialog> window(c.make(&editor));
    window->show();
    click(window.get(), "btnStampa");

    const auto& output = outputOf(recorder, c.preview);
    // A print window must give exactly one printed run and no preview, and a preview window the
    // reverse. Each run is a single page.
    ASSERT_EQ(output.size(), 1u);
    EXPECT_TRUE(outputOf(recorder, !c.preview).empty());
    ASSERT_EQ(output[0].size(), 1u);
    expectCard(output[0][0], c.document, "Scheda");
    // A successful action hides the window with Accepted.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The editor is read, never written.
    EXPECT_EQ(editor.field("txtTarga")->text(), "  Scheda Targa \t");
  }
}

// Annulla produces no output of either kind, hides the window with Rejected and leaves the
// editor's text as it was.
TEST(DocumentWindows, AnnullaPrintsNothingAndLeavesTheCard) {
  for (const WindowCase& c : windowCases()) {
    SCOPED_TRACE(c.objectName);
    OutputRecorder recorder;
    FakeEditor editor(*c.record);
    fillCard(editor, "Scheda");
    std::unique_ptr<QDialog> window(c.make(&editor));
    window->show();
    click(window.get(), "btnAnnulla");
    EXPECT_TRUE(recorder.printed.empty());
    EXPECT_TRUE(recorder.previewed.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(editor.field("txtTarga")->text(), "  Scheda Targa \t");
  }
}

TEST(DocumentWindows, PrinterFailureKeepsTheWindowOpenAndSaysWhy) {
  test::TempDir dir;
  // The log is written to the data folder, so pointing that folder at dir lets the test read
  // Carvetra.log.
  setDataFolder(dir.path());
  for (const WindowCase& c : windowCases()) {
    // Preview windows are skipped: printOutcome is only met when printing.
    if (c.preview) continue;
    SCOPED_TRACE(c.objectName);
    OutputRecorder recorder;
    recorder.printOutcome = PrintOutcome::Failed;
    FakeEditor editor(*c.record);
    std::unique_ptr<QDialog> window(c.make(&editor));
    window->show();
    click(window.get(), "btnStampa");
    // Exactly one message per failure, critical, with the shared failure text.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, MsgKind::Critical);
    EXPECT_EQ(recorder.messages[0].text, printFailedText());
    EXPECT_TRUE(recorder.messages[0].text.startsWith("Attenzione: "));
    // The window stays open so that the user can try again.
    EXPECT_TRUE(window->isVisible());
    // Support finds the cause in the log of the program folder.
    EXPECT_NE(test::readBytes(dir.file("Carvetra.log")).find("Stampa: print "), std::string::npos);
    // The log is removed so the next window's check finds only its own entry.
    std::filesystem::remove(dir.file("Carvetra.log"));

    // The user tries again once the printer is back.
    recorder.printOutcome = PrintOutcome::Printed;
    click(window.get(), "btnStampa");
    // Two runs, because the failed attempt was recorded as well as the retry.
    EXPECT_EQ(recorder.printed.size(), 2u);
    EXPECT_FALSE(window->isVisible());
  }
  // Clears the data folder set at the start of the test.
  setDataFolder(QString());
}

// A print dialog closed by the user counts as neither success nor failure: no message, and the
// window still closes.
TEST(DocumentWindows, CancelledPrintDialogClosesTheWindowQuietly) {
  OutputRecorder recorder;
  recorder.printOutcome = PrintOutcome::Cancelled;
  FakeEditor editor(certificatoLayout());
  TfrmStampaCertificato window(&editor);
  window.show();
  click(&window, "btnStampa");
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_FALSE(window.isVisible());
}

// The editors open the windows with runModal: a fresh window each time, destroyed after.
TEST(DocumentWindows, TwoCardsInARowGiveTwoOnePageDocumentsEachWithItsOwnValues) {
  OutputRecorder recorder;
  FakeEditor editor(certificatoLayout());
  for (const QString card : {"Prima", "Seconda"}) {
    fillCard(editor, card);
    // Queued before runModal so that it fires inside the modal loop and presses btnStampa on the
    // window that is then modal.
    QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "btnStampa"); });
    runModal<TfrmStampaCertificato>(&editor);
    // No TfrmStampaCertificato is left under the editor once runModal returns.
    EXPECT_EQ(editor.findChild<TfrmStampaCertificato*>(), nullptr);
  }
  // fillCard rewrites every field, so the second run must hold only "Seconda" values, none from
  // "Prima".
  ASSERT_EQ(recorder.printed.size(), 2u);
  ASSERT_EQ(recorder.printed[0].size(), 1u);
  ASSERT_EQ(recorder.printed[1].size(), 1u);
  expectCard(recorder.printed[0][0], Document::Certificato, "Prima");
  expectCard(recorder.printed[1][0], Document::Certificato, "Seconda");
}

// Covers the two documents that have both windows; the vehicle card has no preview. Print runs
// first, then preview, on the same filled editor.
TEST(DocumentWindows, PreviewShowsTheDocumentThatIsPrinted) {
  const struct {
    const RecordLayout* record;
    std::function<QDialog*(QWidget*)> print, preview;
  } cases[] = {
      {&certificatoLayout(), [](QWidget* o) { return new TfrmStampaCertificato(o); },
       [](QWidget* o) { return new TfrmAnteprimaCertificato(o); }},
      {&delegaLayout(), [](QWidget* o) { return new TfrmStampaDelega(o); },
       [](QWidget* o) { return new TfrmAnteprimaDelega(o); }},
  };
  for (const auto& c : cases) {
    OutputRecorder recorder;
    FakeEditor editor(*c.record);
    fillCard(editor, "Uguale");
    for (const auto& make : {c.print, c.preview}) {
      std::unique_ptr<QDialog> window(make(&editor));
      window->show();
      click(window.get(), "btnStampa");
    }
    ASSERT_EQ(recorder.printed.size(), 1u);
    ASSERT_EQ(recorder.previewed.size(), 1u);
    const auto& printed = recorder.printed[0][0].objects;
    const auto& previewed = recorder.previewed[0][0].objects;
    ASSERT_EQ(printed.size(), previewed.size());
    // The objects are compared position by position, so both must list them in the same order.
    for (std::size_t i = 0; i < printed.size(); ++i) {
      EXPECT_EQ(printed[i].lines, previewed[i].lines);
      EXPECT_EQ(printed[i].box.x, previewed[i].box.x);
      EXPECT_EQ(printed[i].box.y, previewed[i].box.y);
    }
  }
}

TEST(DocumentWindows, VehicleCardFooterShowsTheMomentOfPrinting) {
  OutputRecorder recorder;
  FakeEditor editor(veicoloLayout());
  // Place and province are joined with a blank after trimming: " Imola " with an empty province
  // gives "Imola ", and an empty town with "BO" gives " BO".
  editor.set("txtLuogoNascPro", " Imola ");
  editor.set("txtProvNascPro", "");
  editor.set("txtComuneResPro", "");
  editor.set("txtProvResPro", "BO");
  TfrmStampaVeicolo window(&editor);
  window.show();
  const QDateTime before = QDateTime::currentDateTime();
  click(&window, "btnStampa");
  const QDateTime after = QDateTime::currentDateTime();
  ASSERT_EQ(recorder.printed.size(), 1u);
  const auto& page = recorder.printed[0][0];

  QStringList moments;
  // One candidate per whole second from before to after. A click between 10:00:59.8 and 10:01:00.1
  // allows both the 10:00:59 and the 10:01:00 text.
  for (QDateTime t = before; t.toSecsSinceEpoch() <= after.toSecsSinceEpoch(); t = t.addSecs(1))
    moments << QString::fromStdString(
        printMomentText(t.toString("dd/MM/yyyy").toStdString(), t.toString("HH:mm:ss").toStdString()));
  EXPECT_TRUE(moments.contains(QString::fromStdString(objectText(page, "txtCalce")))) << objectText(page, "txtCalce");
  EXPECT_EQ(objectText(page, "txtLuogoNascPro"), "Imola ");
  EXPECT_EQ(objectText(page, "txtComuneResPro"), " BO");
}

// A window built with no owner has no editor to read from.
TEST(DocumentWindows, WindowWithoutAnEditorPrintsEmptyBoxes) {
  // Start-up creates one of each window without an owner; it must never fail if used.
  OutputRecorder recorder;
  TfrmStampaDelega window;
  window.show();
  click(&window, "btnStampa");
  ASSERT_EQ(recorder.printed.size(), 1u);
  // Unnamed objects are the fixed texts of the layout, so only named ones must be empty.
  for (const report::ReportObject& o : recorder.printed[0][0].objects)
    if (!o.name.empty()) {
      EXPECT_TRUE(o.lines.empty()) << o.name;
    }
}

}  // namespace
}  // namespace carvetra::test
