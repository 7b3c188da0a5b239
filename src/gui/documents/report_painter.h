#pragma once
// Paints prepared report pages. One function paints a page; printing, the preview and
// PDF files all go through it, so what is previewed is what is printed.
#include <QPageLayout>
#include <QString>
#include <vector>

#include "core/documents/report.h"

class QPainter;
class QPagedPaintDevice;

namespace carvetra {

// Paints one page. The painter's origin is the paper's top-left corner; its device
// decides the resolution.
void paintPage(QPainter& painter, const report::PreparedPage& page);

// The paper of a page: its size in its orientation, no margins of its own (the
// template keeps its margins inside the page).
QPageLayout pageLayout(const report::PreparedPage& page);

// Paints the pages one sheet after the other. False when the device cannot be painted
// on (no printer, a file that cannot be written).
bool paintPages(QPagedPaintDevice& device, const std::vector<report::PreparedPage>& pages);

// Writes the pages to a PDF file.
bool writePdf(const std::vector<report::PreparedPage>& pages, const QString& path, const QString& title);

}  // namespace carvetra
