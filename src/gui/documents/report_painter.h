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

// How text reaches the device. A printer and a PDF file take glyphs. The preview records
// the page at the printer's resolution and replays it shrunk onto the screen, where
// glyphs would be laid out again with the screen's own, wider metrics and a name that
// fits its box on paper would be cut: there the text goes as outlines, laid out with the
// printer's metrics, which shrink with the page.
enum class TextAs { Glyphs, Outlines };

// Paints one page. The painter's origin is the paper's top-left corner; its device
// decides the resolution.
void paintPage(QPainter& painter, const report::PreparedPage& page, TextAs text = TextAs::Glyphs);

// The paper of a page: its size in its orientation, no margins of its own (the
// template keeps its margins inside the page).
QPageLayout pageLayout(const report::PreparedPage& page);

// Paints the pages one sheet after the other. False when the device cannot be painted
// on (no printer, a file that cannot be written).
bool paintPages(QPagedPaintDevice& device, const std::vector<report::PreparedPage>& pages,
                TextAs text = TextAs::Glyphs);

// Writes the pages to a PDF file.
bool writePdf(const std::vector<report::PreparedPage>& pages, const QString& path, const QString& title);

}  // namespace carvetra
