/*
 * Shows prepared report pages in a maximized dialog with a print preview widget under a text-only
 * toolbar. The preview draws on the dialog's own high-resolution printer, whose page layout comes
 * from the first page. It repaints by passing pages_ to paintPages with text as outlines. The
 * toolbar prints through printOrReport, zooms, fits the page, toggles full screen and closes the
 * dialog, which opens at 100%.
 */
#include "gui/documents/preview_dialog.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/documents/report_output.h"
#include "gui/documents/report_painter.h"

namespace carvetra {

ReportPreviewDialog::ReportPreviewDialog(const QString& title, const std::vector<report::PreparedPage>& pages,
                                         QWidget* parent)
    : QDialog(parent), title_(title), pages_(pages), printer_(QPrinter::HighResolution) {
  setObjectName("dlgAnteprima");
  setWindowTitle(QStringLiteral(" Anteprima di stampa - ") + title);
  printer_.setDocName(title);
  // Full page puts the printer's coordinates on the whole sheet rather than only its printable
  // area.
  printer_.setFullPage(true);
  // With no pages the printer keeps its default page layout.
  if (!pages_.empty()) printer_.setPageLayout(pageLayout(pages_.front()));

  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("tbrAnteprima");
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  preview_ = new QPrintPreviewWidget(&printer_, this);
  preview_->setObjectName("prvPagine");
  connect(preview_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { paintPages(*printer, pages_, TextAs::Outlines); });

  addAction("actStampa", QStringLiteral("Stampa"), &ReportPreviewDialog::stampa);
  toolBar_->addSeparator();
  addAction("actZoomIn", QStringLiteral("Ingrandisci"), &ReportPreviewDialog::zoomIn);
  addAction("actZoomOut", QStringLiteral("Riduci"), &ReportPreviewDialog::zoomOut);
  addAction("actZoomReale", QStringLiteral("100%"), &ReportPreviewDialog::zoomReale);
  addAction("actAdatta", QStringLiteral("Pagina intera"), &ReportPreviewDialog::adattaPagina);
  toolBar_->addSeparator();
  addAction("actSchermoIntero", QStringLiteral("Schermo intero"), &ReportPreviewDialog::schermoIntero);
  addAction("actChiudi", QStringLiteral("Chiudi"), &ReportPreviewDialog::chiudi);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar_);
  layout->addWidget(preview_);
  // 900 by 700 is the size the window takes when it leaves the maximized state.
  resize(900, 700);
  setWindowState(Qt::WindowMaximized);
  // Starting at 100% replaces the zoom mode the widget would otherwise begin with.
  zoomReale();
}

// The preview widget keeps a pointer to the printer: it goes first.
ReportPreviewDialog::~ReportPreviewDialog() { delete preview_; }

// Each toolbar action gets an object name and, when triggered, calls the given member function on
// this dialog.
void ReportPreviewDialog::addAction(const char* objectName, const QString& text, void (ReportPreviewDialog::*slot)()) {
  QAction* action = toolBar_->addAction(text);
  action->setObjectName(objectName);
  connect(action, &QAction::triggered, this, slot);
}

// Prints the same pages the preview shows; the dialog stays open afterwards.
void ReportPreviewDialog::stampa() { printOrReport(this, title_, pages_); }
void ReportPreviewDialog::zoomIn() { preview_->zoomIn(); }
void ReportPreviewDialog::zoomOut() { preview_->zoomOut(); }

void ReportPreviewDialog::zoomReale() {
  preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  preview_->setZoomFactor(1.0);
}

void ReportPreviewDialog::adattaPagina() { preview_->fitInView(); }

// XOR flips only the full-screen flag and leaves the maximized flag set, so a second press returns
// to the maximized window.
void ReportPreviewDialog::schermoIntero() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void ReportPreviewDialog::chiudi() { accept(); }

}  // namespace carvetra
