/*
 * Draws the program's pictures with QPainter onto transparent pixmaps: a logo, each application's
 * launcher tile, button and description, a website banner and round icons. The colour, title and
 * description of an application come from a single lookup, so the pictures of one launcher column
 * match. Shapes are placed by fractions of their target rectangle, so they scale with the size
 * asked for.
 */
#include "app/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "app/maker.h"

namespace carvetra {

namespace {

// What an application's tile, button and description share.
struct Look {
  QColor colour;
  QString title;
  QString description;
};

Look lookOf(Application app) {
  switch (app) {
    case Application::Veicoli:
      return {QColor(0x2E, 0x7D, 0x32), QStringLiteral("Veicoli e Proprietari"),
              QStringLiteral("Archivio dei veicoli rottamati e dei loro proprietari: "
                             "documenti, recapiti, coordinate bancarie e questioni in sospeso.")};
    case Application::Deleghe:
      return {QColor(0xE6, 0x7E, 0x22), QStringLiteral("Deleghe per Demolizioni"),
              QStringLiteral("Compilazione, stampa e archivio delle deleghe con cui il "
                             "proprietario affida il veicolo alla demolizione.")};
    case Application::Certificati:
      return {QColor(0xC0, 0x39, 0x2B), QStringLiteral("Certificati di Rottamazione"),
              QStringLiteral("Emissione, stampa e archivio annuale dei Certificati di "
                             "Rottamazione, numerati in modo progressivo.")};
  }
  // Reached only for a value outside the enum: an invalid colour and empty texts.
  return {};
}

// A QPixmap starts with undefined contents, so it is cleared to transparent and only what is
// painted shows.
QPixmap canvas(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

// Traces a car body from fractions of r, with the roof between 20% and 45% of the height, then two
// half-transparent windows and two dark wheels of radius 22% of the height centred at 77% of it.
// For the tile's 220 x 150 box at (34, 50), the wheels have radius 33 and centres (89, 165.5) and
// (199, 165.5).
void drawCar(QPainter& p, const QRectF& r, const QColor& body) {
  const qreal w = r.width(), h = r.height();
  QPainterPath car;
  car.moveTo(r.left() + 0.05 * w, r.top() + 0.75 * h);
  car.lineTo(r.left() + 0.05 * w, r.top() + 0.5 * h);
  car.lineTo(r.left() + 0.25 * w, r.top() + 0.45 * h);
  car.lineTo(r.left() + 0.38 * w, r.top() + 0.2 * h);
  car.lineTo(r.left() + 0.7 * w, r.top() + 0.2 * h);
  car.lineTo(r.left() + 0.82 * w, r.top() + 0.45 * h);
  car.lineTo(r.left() + 0.95 * w, r.top() + 0.5 * h);
  car.lineTo(r.left() + 0.95 * w, r.top() + 0.75 * h);
  car.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawPath(car);
  // Alpha 200 lets the body colour show faintly through the windows.
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawRect(QRectF(r.left() + 0.41 * w, r.top() + 0.26 * h, 0.12 * w, 0.17 * h));
  p.drawRect(QRectF(r.left() + 0.56 * w, r.top() + 0.26 * h, 0.11 * w, 0.17 * h));
  p.setBrush(QColor(40, 40, 40));
  const qreal wheel = 0.22 * h;
  p.drawEllipse(QPointF(r.left() + 0.25 * w, r.top() + 0.77 * h), wheel, wheel);
  p.drawEllipse(QPointF(r.left() + 0.75 * w, r.top() + 0.77 * h), wheel, wheel);
}

// Draws a bordered white sheet with six grey lines at eighths of its height, then either a round
// stamp near the bottom-right corner or a signature curve near the bottom-left.
void drawSheet(QPainter& p, const QRectF& r, const QColor& accent, bool stamp) {
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(QPen(QColor(150, 150, 150), 3));
  for (int i = 1; i <= 6; ++i) {
    const qreal y = r.top() + i * r.height() / 8;
    // Odd lines stop 12 pixels from the right edge and even ones 40, so the lines look like ragged
    // text.
    p.drawLine(QPointF(r.left() + 12, y), QPointF(r.right() - (i % 2 ? 12 : 40), y));
  }
  if (stamp) {
    p.setPen(QPen(accent, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(r.right() - 28, r.bottom() - 28), 20, 20);
  } else {
    p.setPen(QPen(accent, 3));
    QPainterPath sign;
    sign.moveTo(r.left() + 14, r.bottom() - 18);
    sign.cubicTo(r.left() + 30, r.bottom() - 40, r.left() + 45, r.bottom(), r.left() + 70, r.bottom() - 25);
    p.drawPath(sign);
  }
}

}  // namespace

// The car takes a box 1.6 times the height wide and 80% of it tall, and the product name starts at
// 1.75 times the height in bold Arial at 55% of it; at 40 pixels high the car is 64 x 32 and the
// text starts at x 70.
QPixmap logoPicture(int width, int height) {
  QPixmap pm = canvas(width, height);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  drawCar(p, QRectF(0, height * 0.1, height * 1.6, height * 0.8), QColor(0x5D, 0x85, 0xA6));
  QFont f("Arial");
  f.setPixelSize(static_cast<int>(height * 0.55));
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x3A, 0x5F));
  p.drawText(QRectF(height * 1.75, 0, width - height * 1.75, height), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromUtf8(kProductName));
  return pm;
}

// Fills a rounded rectangle inset 4 pixels with a vertical gradient from a lighter tint of the
// application's colour down to the colour itself, draws its emblem, and writes its title in white
// in a band near the bottom.
QPixmap applicationTile(Application app) {
  const Look look = lookOf(app);
  QPixmap pm = canvas(288, 268);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 268);
  g.setColorAt(0, look.colour.lighter(150));
  g.setColorAt(1, look.colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(4, 4, 280, 260), 24, 24);
  // Deleghe shows a signed sheet; Certificati shows a stamped sheet with a small white car over
  // its lower right.
  switch (app) {
    case Application::Veicoli:
      drawCar(p, QRectF(34, 50, 220, 150), Qt::white);
      break;
    case Application::Deleghe:
      drawSheet(p, QRectF(74, 30, 140, 190), look.colour, false);
      break;
    case Application::Certificati:
      drawSheet(p, QRectF(60, 30, 120, 170), look.colour, true);
      drawCar(p, QRectF(140, 140, 120, 80), Qt::white);
      break;
  }
  QFont f("Verdana");
  f.setPixelSize(18);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(8, 222, 272, 36), Qt::AlignCenter, look.title);
  return pm;
}

// A radius of 20 on a 40-pixel height rounds the ends fully, giving a pill in the application's
// colour with a darker border and the fixed label Apri.
QPixmap applicationButton(Application app) {
  const Look look = lookOf(app);
  QPixmap pm = canvas(281, 42);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(look.colour.darker(130), 2));
  p.setBrush(look.colour);
  p.drawRoundedRect(QRectF(1, 1, 279, 40), 20, 20);
  QFont f("Verdana");
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 281, 42), Qt::AlignCenter, QStringLiteral("Apri"));
  return pm;
}

// The description is word-wrapped and top-centred within a margin of a few pixels; text taller
// than the 97-pixel box is cut.
QPixmap applicationDescription(Application app) {
  const Look look = lookOf(app);
  QPixmap pm = canvas(290, 105);
  QPainter p(&pm);
  QFont f("Verdana");
  f.setPixelSize(13);
  p.setFont(f);
  p.setPen(QColor(0x20, 0x20, 0x20));
  p.drawText(QRectF(6, 4, 278, 97), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, look.description);
  return pm;
}

// A dark rounded banner whose font is a third of its height.
QPixmap websiteBanner(int width, int height) {
  QPixmap pm = canvas(width, height);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x3A, 0x5F));
  p.drawRoundedRect(QRectF(0, 0, width, height), 8, 8);
  QFont f("Verdana");
  f.setPixelSize(height / 3);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter,
             QStringLiteral("Visita il sito: %1").arg(QString::fromUtf8(kMakerWebsite).section("://", 1)));
  return pm;
}

// A disc inset by one pixel, red for Esci and dark blue otherwise, with a white glyph at 60% of
// the size and a pen a twelfth of it; at size 48 the font is 28 pixels and the pen 4.
QPixmap roundIcon(Icon icon, int size) {
  QPixmap pm = canvas(size, size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = icon == Icon::Esci ? QColor(0xC0, 0x39, 0x2B) : QColor(0x1F, 0x3A, 0x5F);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  p.setPen(QPen(Qt::white, size / 12.0, Qt::SolidLine, Qt::RoundCap));
  QFont f("Arial");
  f.setBold(true);
  f.setPixelSize(size * 6 / 10);
  p.setFont(f);
  const QRectF r(0, 0, size, size);
  switch (icon) {
    case Icon::Info: p.drawText(r, Qt::AlignCenter, "i"); break;
    case Icon::Guida: p.drawText(r, Qt::AlignCenter, "?"); break;
    case Icon::Copyright: p.drawText(r, Qt::AlignCenter, QString::fromUtf8("\xC2\xA9")); break;
    case Icon::Esci: {
      const QRectF arc(size * 0.28, size * 0.28, size * 0.44, size * 0.44);
      p.setBrush(Qt::NoBrush);
      // Qt arc angles are sixteenths of a degree, counterclockwise from three o'clock: starting at
      // 120 and spanning 300 leaves a 60-degree gap at the top for the vertical stroke.
      p.drawArc(arc, 120 * 16, 300 * 16);
      p.drawLine(QPointF(size / 2.0, size * 0.2), QPointF(size / 2.0, size * 0.48));
      break;
    }
  }
  return pm;
}

}  // namespace carvetra
