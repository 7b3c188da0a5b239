#pragma once
// The preview window of the printed documents: the pages as they will come out of the
// printer, with a toolbar to print, zoom, go full screen and close. It shows; it never
// edits the page.
#include <QDialog>
#include <QPrinter>
#include <vector>

#include "core/documents/report.h"

class QPrintPreviewWidget;
class QToolBar;

namespace carvetra {

class ReportPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  ReportPreviewDialog(const QString& title, const std::vector<report::PreparedPage>& pages, QWidget* parent = nullptr);
  ~ReportPreviewDialog() override;

  QPrintPreviewWidget* previewWidget() const { return preview_; }
  QToolBar* toolBar() const { return toolBar_; }

 private:
  void addAction(const char* objectName, const QString& text, void (ReportPreviewDialog::*slot)());
  void stampa();
  void zoomIn();
  void zoomOut();
  void zoomReale();
  void adattaPagina();
  void schermoIntero();
  void chiudi();

  QString title_;
  std::vector<report::PreparedPage> pages_;
  QPrinter printer_;
  QPrintPreviewWidget* preview_;
  QToolBar* toolBar_;
};

}  // namespace carvetra
