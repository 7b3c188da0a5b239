/*
 * Turns report objects measured in millimetres into QPainter calls on any paged device. paintPages
 * sets the first page's layout, opens one painter and calls paintPage for each sheet, starting a
 * new page before every sheet after the first. paintPage scales each box by device pixels per
 * millimetre and dispatches on the object's kind. Text objects get an optional background and then
 * their lines, either as glyphs through drawText or as filled outline paths positioned with the
 * device's own font metrics. writePdf takes the same route with a QPdfWriter as the device.
 */
#include "gui/documents/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>

namespace carvetra {

namespace {

using report::ObjectKind;
using report::ReportObject;

QColor toQColor(const report::Colour& c) { return QColor(c.r, c.g, c.b); }

// k is device pixels per millimetre: at 600 dpi it is about 23.6, so a box 10 mm wide becomes
// about 236 pixels.
QRectF toDevice(const report::Box& box, double k) {
  return QRectF(box.x * k, box.y * k, box.width * k, box.height * k);
}

// TextSingleLine makes drawText treat line breaks inside an entry as spaces, so each entry of
// lines stays on one line.
int alignment(const ReportObject& o) {
  int flags = Qt::TextSingleLine;
  switch (o.hAlign) {
    case report::HAlign::Left: flags |= Qt::AlignLeft; break;
    case report::HAlign::Centre: flags |= Qt::AlignHCenter; break;
    case report::HAlign::Right: flags |= Qt::AlignRight; break;
  }
  switch (o.vAlign) {
    case report::VAlign::Top: flags |= Qt::AlignTop; break;
    case report::VAlign::Centre: flags |= Qt::AlignVCenter; break;
    case report::VAlign::Bottom: flags |= Qt::AlignBottom; break;
  }
  return flags;
}

QPen thinPen(double k) { return QPen(Qt::black, report::kThinLine * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

void paintBackground(QPainter& painter, const ReportObject& o, double k) {
  // An object with neither fill nor outline draws nothing at all.
  if (!o.fill && !o.outline) return;
  painter.setPen(o.outline ? thinPen(k) : QPen(Qt::NoPen));
  painter.setBrush(o.fill ? QBrush(toQColor(*o.fill)) : QBrush(Qt::NoBrush));
  painter.drawRect(toDevice(o.box, k));
}

// One line as outlines, placed in its box as drawText places it, with the metrics of the
// device the page is painted for.
void paintOutline(QPainter& painter, const QFont& font, const QRectF& box, int flags, const QString& text) {
  // Rebuilding the font for the painter's device gives metrics at that device's resolution, so the
  // path lands where drawText would put the same text on the same device.
  const QFont deviceFont(font, painter.device());
  const QFontMetricsF metrics(deviceFont, painter.device());
  const double width = metrics.horizontalAdvance(text);
  double x = box.left();
  if (flags & Qt::AlignHCenter)
    x = box.center().x() - width / 2;
  else if (flags & Qt::AlignRight)
    x = box.right() - width;
  // Top alignment puts the baseline one ascent below the box top. When centred, the text's full
  // height is centred: a 100-pixel box, a height of 40 and an ascent of 30 put the baseline 60
  // pixels below the top.
  double baseline = box.top() + metrics.ascent();
  if (flags & Qt::AlignVCenter)
    baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
  else if (flags & Qt::AlignBottom)
    baseline = box.bottom() - metrics.descent();
  QPainterPath path;
  path.addText(QPointF(x, baseline), deviceFont, text);
  // The outline is filled with the pen colour that paintText set and is not stroked.
  painter.fillPath(path, painter.pen().color());
}

// Each line on one line of its own, never wrapped, cut at the box's edge. The text is
// drawn as it is: nothing in it is interpreted.
void paintText(QPainter& painter, const ReportObject& o, double k, TextAs as) {
  if (o.lines.empty()) return;
  QFont font(QString::fromStdString(o.font.family));
  font.setPointSizeF(o.font.points);
  font.setBold(o.font.bold);
  // Outlines keep the printer's unhinted shapes; glyphs are left to the device as before.
  if (as == TextAs::Outlines) font.setHintingPreference(QFont::PreferNoHinting);
  painter.save();
  painter.setFont(font);
  painter.setPen(toQColor(o.font.colour));
  const QRectF box = toDevice(o.box, k);
  // IntersectClip keeps any clip already on the painter, and text wider than the box is cut at its
  // edge. The restore at the end undoes the clip.
  painter.setClipRect(box, Qt::IntersectClip);
  const QRectF inner = box.adjusted(o.padding * k, 0, -o.padding * k, 0);
  // A positive linePitch fixes the spacing in millimetres; otherwise the spacing is the font's
  // line spacing on this device.
  const double pitch =
      o.linePitch > 0 ? o.linePitch * k : QFontMetricsF(painter.font(), painter.device()).lineSpacing();
  // A single line with no pitch set uses the whole inner box, so its vertical alignment works
  // against the full height. Otherwise line i gets a band starting i pitches down: with a 5 mm
  // pitch, the third line (i = 2) starts 10 mm below the top.
  const bool oneBox = o.lines.size() == 1 && o.linePitch <= 0;
  for (std::size_t i = 0; i < o.lines.size(); ++i) {
    const QRectF lineBox =
        oneBox ? inner : QRectF(inner.x(), inner.y() + static_cast<double>(i) * pitch, inner.width(), pitch);
    const QString text = QString::fromStdString(o.lines[i]);
    if (as == TextAs::Outlines)
      paintOutline(painter, painter.font(), lineBox, alignment(o), text);
    else
      painter.drawText(lineBox, alignment(o), text);
  }
  painter.restore();
}

void paintObject(QPainter& painter, const ReportObject& o, double k, TextAs as) {
  switch (o.kind) {
    case ObjectKind::Rectangle: paintBackground(painter, o, k); break;
    case ObjectKind::Line:
      painter.setPen(thinPen(k));
      painter.drawLine(QPointF(o.box.x * k, o.box.y * k), QPointF(o.box.right() * k, o.box.bottom() * k));
      break;
    case ObjectKind::Text:
      paintBackground(painter, o, k);
      paintText(painter, o, k, as);
      break;
  }
}

}  // namespace

void paintPage(QPainter& painter, const report::PreparedPage& page, TextAs text) {
  // The horizontal DPI scales both axes: a 300 dpi printer gives about 11.8 pixels per millimetre.
  const double k = painter.device()->logicalDpiX() / 25.4;  // device pixels per millimetre
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const ReportObject& o : page.objects) paintObject(painter, o, k, text);
  painter.restore();
}

QPageLayout pageLayout(const report::PreparedPage& page) {
  // The size is always given portrait, shorter side first, and the orientation turns it. A 297 ×
  // 210 landscape page therefore still matches a standard size through FuzzyMatch.
  const QSizeF portrait(std::min(page.width, page.height), std::max(page.width, page.height));
  const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  const auto orientation =
      page.orientation == report::Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool paintPages(QPagedPaintDevice& device, const std::vector<report::PreparedPage>& pages, TextAs text) {
  if (pages.empty()) return true;
  // Only the first page's layout is set, before begin, and every sheet is painted on that paper.
  device.setPageLayout(pageLayout(pages.front()));
  QPainter painter;
  // begin fails when the device cannot be opened, for example a file that cannot be written;
  // nothing is painted then.
  if (!painter.begin(&device)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The first sheet is the one begin opened, so newPage is called only between sheets, and a
    // failure stops the run.
    if (i > 0 && !device.newPage()) return false;
    paintPage(painter, pages[i], text);
  }
  // The result of end counts too, since a device may report a failure only when it finishes its
  // output.
  return painter.end();
}

bool writePdf(const std::vector<report::PreparedPage>& pages, const QString& path, const QString& title) {
  QPdfWriter writer(path);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Carvetra"));
  return paintPages(writer, pages);
}

}  // namespace carvetra
