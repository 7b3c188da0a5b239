/*
 * Sends prepared pages either to test hooks or to the real print dialog and preview window.
 * printPages sets up a high-resolution printer with the first page's layout, lets the user pick a
 * printer, then paints through paintPages and reports Printed, Cancelled or Failed. printOrReport
 * turns only Failed into a log entry and a critical message. Both printPages and previewPages hand
 * the pages to outputHooks() when a hook is set, so no dialog opens.
 */
#include "gui/documents/report_output.h"

#include <QPrintDialog>
#include <QPrinter>

#include "core/log/log.h"
#include "gui/documents/preview_dialog.h"
#include "gui/documents/report_painter.h"
#include "gui/ui/platform.h"

namespace carvetra {

OutputHooks& outputHooks() {
  static OutputHooks hooks;
  return hooks;
}

PrintOutcome printPages(QWidget* parent, const QString& title, const std::vector<report::PreparedPage>& pages,
                        std::string* cause) {
  // The cause is written before anything else, so a print hook that returns Failed still leaves a
  // cause for printOrReport to log.
  if (cause) *cause = "print " + title.toStdString() + ": the printer did not take the pages";
  if (outputHooks().print) return outputHooks().print(pages);
  if (pages.empty()) return PrintOutcome::Printed;
  // A new QPrinter starts on the system's default printer.
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setFullPage(true);
  printer.setPageLayout(pageLayout(pages.front()));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  if (paintPages(printer, pages)) return PrintOutcome::Printed;
  // A PDF file chosen in the dialog is named by its path; otherwise the cause names the printer.
  const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  if (cause)
    *cause = "print " + title.toStdString() + " on " + where.toStdString() + ": the printer did not take the pages";
  return PrintOutcome::Failed;
}

bool printOrReport(QWidget* parent, const QString& title, const std::vector<report::PreparedPage>& pages) {
  std::string cause;
  if (printPages(parent, title, pages, &cause) != PrintOutcome::Failed) return true;
  logFailure("Stampa", cause);
  showMessage(parent, MsgKind::Critical, printFailedText());
  return false;
}

void previewPages(QWidget* parent, const QString& title, const std::vector<report::PreparedPage>& pages) {
  if (outputHooks().preview) {
    outputHooks().preview(pages);
    return;
  }
  ReportPreviewDialog dialog(title, pages, parent);
  dialog.exec();
}

QString printFailedText() {
  return QString::fromUtf8(
      "Attenzione: non \xC3\xA8 stato possibile stampare il documento. Verificare che la stampante sia "
      "installata, accesa e collegata, quindi riprovare.");
}

}  // namespace carvetra
