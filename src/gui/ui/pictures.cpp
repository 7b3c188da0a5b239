/*
 * Draws the program's pictures into pixmaps measured in logical pixels and keeps each one in
 * QPixmapCache under a key made from its kind, its name or archive, and its size. One of two
 * drawing back ends is compiled in: the SVG renderer, or, with CARVETRA_PICTURES_PNG, pre-drawn
 * PNG heights listed in an index resource. Every public function goes through composed(). On a
 * cache miss it makes a transparent canvas, lets a callback draw the picture and any text fitted
 * onto it, and stores the result.
 */
#include "gui/ui/pictures.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QtGlobal>
#include <algorithm>
#ifdef CARVETRA_PICTURES_PNG
#include <QHash>
#include <QImage>
#include <QTextStream>
#include <vector>
#else
#include <QSvgRenderer>
#endif

#include "core/app/maker.h"

namespace carvetra {

namespace {

// The ink of the logo's product name.
const QColor kInk(0x1F, 0x3A, 0x5F);

// A transparent canvas of that many logical pixels, sharp on a high-density screen too.
QPixmap canvas(QSize size) {
  // With no application object the ratio falls back to 1.
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  // For example, 32 x 32 at ratio 2 gives a 64 x 64 pixmap that still lays out as 32 x 32.
  QPixmap pm(size * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  return pm;
}

#ifdef CARVETRA_PICTURES_PNG
// A Qt without its SVG module (the Windows build): the build drew every picture into PNG
// files at a range of heights (tools/mkpictures), listed in :/pictures/index.txt. A
// picture is drawn from the smallest of them that is at least as large as the place it
// goes, made smaller with a smooth filter when the sizes differ.
struct Drawings {
  QSize own;
  std::vector<int> heights;  // ascending
};

const QHash<QString, Drawings>& drawings() {
  // Read once, on first use. If the index cannot be opened the table stays empty, and every
  // picture is then unknown.
  static const QHash<QString, Drawings> all = [] {
    QHash<QString, Drawings> index;
    QFile file(QStringLiteral(":/pictures/index.txt"));
    if (!file.open(QIODevice::ReadOnly)) return index;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
      // Each line holds a name, its own width and height, then the heights drawn. A line of fewer
      // than four words is skipped, and a repeated name replaces the earlier entry.
      const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
      if (parts.size() < 4) continue;
      Drawings d{QSize(parts[1].toInt(), parts[2].toInt()), {}};
      for (qsizetype i = 3; i < parts.size(); ++i) d.heights.push_back(parts[i].toInt());
      std::sort(d.heights.begin(), d.heights.end());
      index.insert(parts[0], d);
    }
    return index;
  }();
  return all;
}

bool known(const QString& name) { return drawings().contains(name); }

QSize ownSize(const QString& name) { return drawings().value(name).own; }

void draw(QPainter& p, const QString& name, const QRectF& where) {
  const auto found = drawings().constFind(name);
  if (found == drawings().constEnd() || found->heights.empty() || found->own.isEmpty()) {
    qCritical("Carvetra: no picture \"%s\" in the picture resource", qPrintable(name));
    return;
  }
  // The choice of file depends on device pixels, so a high-density screen reads a larger drawing.
  const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QSize need(std::max(1, qRound(where.width() * ratio)), std::max(1, qRound(where.height() * ratio)));
  // The height that covers the place in both directions, the picture keeping its shape.
  const double scale = std::max(double(need.height()) / found->own.height(), double(need.width()) / found->own.width());
  // If no drawn height is large enough, the largest one is used and scaled up.
  int height = found->heights.back();
  for (int h : found->heights)
    if (h >= scale * found->own.height() - 0.5) {
      height = h;
      break;
    }
  QImage image(QStringLiteral(":/pictures/%1/%2.png").arg(name).arg(height));
  // The image is brought to exactly the needed device pixels; drawImage then maps it onto the
  // logical rectangle.
  if (image.size() != need) image = image.scaled(need, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(where, image);
}
#else
QString fileOf(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

// Tests only that the file exists, not that it parses.
bool known(const QString& name) { return QFile::exists(fileOf(name)); }

QSize ownSize(const QString& name) { return QSvgRenderer(fileOf(name)).defaultSize(); }

void draw(QPainter& p, const QString& name, const QRectF& where) {
  QSvgRenderer svg(fileOf(name));
  if (!svg.isValid()) {
    qCritical("Carvetra: no picture \"%s\" in the picture resource", qPrintable(name));
    return;
  }
  svg.render(&p, where);
}
#endif

// Writes the text in the rectangle, the font made smaller until the text fits: a title
// never runs into the edge of its picture.
void fittedText(QPainter& p, const QRectF& r, const QString& text, QFont font, int flags) {
  // Shrinks one pixel at a time and stops at 8 pixels, so text still too wide at 8 pixels is drawn
  // anyway. The loop steps pixelSize, so it needs a pixel-sized font such as pixelFont gives.
  while (font.pixelSize() > 8 && QFontMetrics(font).boundingRect(r.toRect(), flags, text).width() > r.width())
    font.setPixelSize(font.pixelSize() - 1);
  p.setFont(font);
  p.drawText(r, flags, text);
}

QFont pixelFont(const char* family, int pixels, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

struct Look {
  QColor colour;
  QString tile;  // the tile's picture
  QString title;
  QString description;
};

// A value outside the three archives gives an empty look, whose empty tile name makes draw report
// a missing picture.
Look lookOf(Archive app) {
  switch (app) {
    case Archive::Veicoli:
      return {QColor(0x2E, 0x7D, 0x32), QStringLiteral("applicazione_veicoli"), QStringLiteral("Veicoli e Proprietari"),
              QStringLiteral("Archivio dei veicoli rottamati e dei loro proprietari: "
                             "documenti, recapiti, coordinate bancarie e questioni in sospeso.")};
    case Archive::Deleghe:
      return {QColor(0xE6, 0x7E, 0x22), QStringLiteral("applicazione_deleghe"),
              QStringLiteral("Deleghe per Demolizioni"),
              QStringLiteral("Compilazione, stampa e archivio delle deleghe con cui il "
                             "proprietario affida il veicolo alla demolizione.")};
    case Archive::Certificati:
      return {QColor(0xC0, 0x39, 0x2B), QStringLiteral("applicazione_certificati"),
              QStringLiteral("Certificati di Rottamazione"),
              QStringLiteral("Emissione, stampa e archivio annuale dei Certificati di "
                             "Rottamazione, numerati in modo progressivo.")};
  }
  return {};
}

// A picture with words on it, drawn once per run like the plain pictures.
template <class Paint>
QPixmap composed(const QString& key, QSize size, Paint paint) {
  QPixmap pm;
  // A hit returns the stored pixmap without painting. The cache can drop entries, and a miss just
  // paints the picture again.
  if (QPixmapCache::find(key, &pm)) return pm;
  pm = canvas(size);
  {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  QPixmapCache::insert(key, pm);
  return pm;
}

}  // namespace

bool pictureExists(const QString& name) { return known(name); }

QPixmap picture(const QString& name, QSize size) {
  // The key carries the size, so each requested size is drawn and cached on its own.
  return composed(QStringLiteral("picture:%1:%2x%3").arg(name).arg(size.width()).arg(size.height()), size,
                  [&](QPainter& p, const QRectF& r) { draw(p, name, r); });
}

QPixmap pictureOfHeight(const QString& name, int height) {
  const QSize own = ownSize(name);
  // Rounds to the nearest pixel: own size 128 x 72 at height 36 gives (4608 + 36) / 72, which is
  // 64. A picture with no positive own height comes out square.
  const int width = own.height() > 0 ? (own.width() * height + own.height() / 2) / own.height() : height;
  return picture(name, QSize(width, height));
}

QPixmap logoPicture(int width, int height) {
  return composed(
      QStringLiteral("logo:%1x%2").arg(width).arg(height), QSize(width, height), [&](QPainter& p, const QRectF& r) {
        // The car keeps its proportions (128 x 72) whatever the logo's size.
        const qreal carHeight = r.height() * 0.8;
        // The car takes 80% of the height and starts a tenth down, which centres it. For a logo 50
        // pixels high it is 40 pixels tall and about 71 wide, at y 5.
        draw(p, QStringLiteral("veicolo"), QRectF(0, r.height() * 0.1, carHeight * 16 / 9, carHeight));
        // The name starts after the car plus a gap of 15% of the height. Its font starts at 55% of
        // the height and shrinks until the name fits the remaining width.
        const qreal textLeft = carHeight * 16 / 9 + r.height() * 0.15;
        p.setPen(kInk);
        fittedText(p, QRectF(textLeft, 0, r.width() - textLeft, r.height()), QString::fromUtf8(kProductName),
                   pixelFont("Arial", static_cast<int>(r.height() * 0.55), true), Qt::AlignVCenter | Qt::AlignLeft);
      });
}

QPixmap applicationTile(Archive app) {
  const Look look = lookOf(app);
  // The key holds only the tile name, since every tile has the same fixed size.
  return composed(QStringLiteral("tile:%1").arg(look.tile), QSize(288, 268), [&](QPainter& p, const QRectF& r) {
    draw(p, look.tile, r);
    p.setPen(Qt::white);
    // The title sits in a band near the tile's foot, 20 pixels in from each side, and shrinks to
    // fit it.
    fittedText(p, QRectF(20, 218, 248, 38), look.title, pixelFont("Verdana", 18, true), Qt::AlignCenter);
  });
}

QPixmap applicationButton(Archive app) {
  const Look look = lookOf(app);
  return composed(QStringLiteral("tilebutton:%1").arg(look.tile), QSize(281, 42), [&](QPainter& p, const QRectF& r) {
    // A 2-pixel border in a darker shade of the archive's colour; the rectangle is inset by 1 so
    // the pen stays on the canvas.
    p.setPen(QPen(look.colour.darker(130), 2));
    p.setBrush(look.colour);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 20, 20);
    p.setPen(Qt::white);
    fittedText(p, r.adjusted(24, 0, -24, 0), QStringLiteral("Apri"), pixelFont("Verdana", 15, true), Qt::AlignCenter);
  });
}

QPixmap applicationDescription(Archive app) {
  const Look look = lookOf(app);
  return composed(QStringLiteral("tiletext:%1").arg(look.tile), QSize(290, 105), [&](QPainter& p, const QRectF& r) {
    p.setFont(pixelFont("Verdana", 13, false));
    p.setPen(QColor(0x20, 0x20, 0x20));
    // Word-wrapped at a fixed size inside 8-pixel side margins, where the titles shrink onto one
    // line instead.
    p.drawText(r.adjusted(8, 4, -8, -4), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, look.description);
  });
}

QPixmap websiteBanner(int width, int height) {
  return composed(QStringLiteral("site:%1x%2").arg(width).arg(height), QSize(width, height),
                  [&](QPainter& p, const QRectF& r) {
                    draw(p, QStringLiteral("sito"), r);
                    p.setPen(Qt::white);
                    // The text keeps one banner height clear on each side. section() drops
                    // everything up to "://", so the scheme is not shown. The font starts at a
                    // third of the height.
                    fittedText(p, r.adjusted(height, 0, -height, 0),
                               QStringLiteral("Visita il sito: %1")
                                   .arg(QString::fromUtf8(kMakerWebsite).section(QStringLiteral("://"), 1)),
                               pixelFont("Verdana", height / 3, false), Qt::AlignCenter);
                  });
}

QPixmap headingPicture(int width, int height) {
  return composed(QStringLiteral("heading:%1x%2").arg(width).arg(height), QSize(width, height),
                  [&](QPainter& p, const QRectF& r) {
                    draw(p, QStringLiteral("intestazione"), r);
                    p.setPen(Qt::white);
                    // The title keeps 0.3 of the height clear on the left and two heights on the
                    // right. Its font starts at two fifths of the height.
                    fittedText(p, r.adjusted(height * 0.3, 0, -height * 2, 0), QStringLiteral("Informazioni"),
                               pixelFont("Verdana", height * 2 / 5, true), Qt::AlignVCenter | Qt::AlignLeft);
                  });
}

QPixmap makerPicture(int width, int height) {
  return composed(QStringLiteral("maker:%1x%2").arg(width).arg(height), QSize(width, height),
                  [&](QPainter& p, const QRectF& r) {
                    draw(p, QStringLiteral("produttore"), r);
                    p.setPen(Qt::white);
                    p.setFont(pixelFont("Verdana", height / 5, true));
                    // The name starts one picture height from the left and stops 12 pixels before
                    // the right edge. It wraps at a fixed size of a fifth of the height and is
                    // never shrunk.
                    p.drawText(QRectF(height, 0, r.width() - height - 12, r.height()),
                               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf8(kMakerName));
                  });
}

}  // namespace carvetra
