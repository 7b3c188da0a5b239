#include "gui/ui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include "core/app/maker.h"

namespace carvetra {

namespace {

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
  return {};
}

QPixmap canvas(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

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
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawRect(QRectF(r.left() + 0.41 * w, r.top() + 0.26 * h, 0.12 * w, 0.17 * h));
  p.drawRect(QRectF(r.left() + 0.56 * w, r.top() + 0.26 * h, 0.11 * w, 0.17 * h));
  p.setBrush(QColor(40, 40, 40));
  const qreal wheel = 0.22 * h;
  p.drawEllipse(QPointF(r.left() + 0.25 * w, r.top() + 0.77 * h), wheel, wheel);
  p.drawEllipse(QPointF(r.left() + 0.75 * w, r.top() + 0.77 * h), wheel, wheel);
}

void drawSheet(QPainter& p, const QRectF& r, const QColor& accent, bool stamp) {
  p.setPen(QPen(QColor(90, 90, 90), 2));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(QPen(QColor(150, 150, 150), 3));
  for (int i = 1; i <= 6; ++i) {
    const qreal y = r.top() + i * r.height() / 8;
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

QPixmap drawLogo(int width, int height);
QPixmap drawRoundIcon(Icon icon, int size);

}  // namespace

QPixmap drawnOnce(const QString& key, const std::function<QPixmap()>& draw) {
  QPixmap pm;
  if (QPixmapCache::find(key, &pm)) return pm;
  pm = draw();
  QPixmapCache::insert(key, pm);
  return pm;
}

QPixmap logoPicture(int width, int height) {
  return drawnOnce(QStringLiteral("logo:%1x%2").arg(width).arg(height), [=] { return drawLogo(width, height); });
}

QPixmap roundIcon(Icon icon, int size) {
  return drawnOnce(QStringLiteral("icon:%1:%2").arg(static_cast<int>(icon)).arg(size),
                   [=] { return drawRoundIcon(icon, size); });
}

namespace {

QPixmap drawLogo(int width, int height) {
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

}  // namespace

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

namespace {

QPixmap drawRoundIcon(Icon icon, int size) {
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
      p.drawArc(arc, 120 * 16, 300 * 16);
      p.drawLine(QPointF(size / 2.0, size * 0.2), QPointF(size / 2.0, size * 0.48));
      break;
    }
  }
  return pm;
}

}  // namespace

namespace {

void drawPdfIcon(QPainter& p, int size) {
  const qreal s = size;
  QPainterPath page;
  page.moveTo(s * 0.18, s * 0.04);
  page.lineTo(s * 0.62, s * 0.04);
  page.lineTo(s * 0.84, s * 0.26);
  page.lineTo(s * 0.84, s * 0.96);
  page.lineTo(s * 0.18, s * 0.96);
  page.closeSubpath();
  p.setPen(QPen(QColor(90, 90, 90), qMax(1.0, s / 24)));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setBrush(QColor(220, 220, 220));
  p.drawPolygon(QPolygonF({QPointF(s * 0.62, s * 0.04), QPointF(s * 0.62, s * 0.26), QPointF(s * 0.84, s * 0.26)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC0, 0x39, 0x2B));
  p.drawRect(QRectF(s * 0.06, s * 0.5, s * 0.72, s * 0.3));
  QFont f("Arial");
  f.setBold(true);
  f.setPixelSize(qMax(6, size * 22 / 100));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(s * 0.06, s * 0.5, s * 0.72, s * 0.3), Qt::AlignCenter, QStringLiteral("PDF"));
}

void drawEnvelope(QPainter& p, int size) {
  const qreal s = size;
  const QRectF body(s * 0.06, s * 0.22, s * 0.88, s * 0.56);
  p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), qMax(1.0, s / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xFF, 0xF8, 0xE1));
  p.drawRect(body);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({body.topLeft(), QPointF(body.center().x(), body.top() + body.height() * 0.6),
                            body.topRight()}));
}

void drawGlobe(QPainter& p, int size) {
  const qreal s = size;
  const QRectF ball(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2E, 0x86, 0xC1));
  p.drawEllipse(ball);
  p.setPen(QPen(Qt::white, qMax(1.0, s / 20)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(s * 0.3, s * 0.06, s * 0.4, s * 0.88));
  p.drawLine(QPointF(s * 0.5, s * 0.06), QPointF(s * 0.5, s * 0.94));
  p.drawLine(QPointF(s * 0.06, s * 0.5), QPointF(s * 0.94, s * 0.5));
  p.drawLine(QPointF(s * 0.15, s * 0.28), QPointF(s * 0.85, s * 0.28));
  p.drawLine(QPointF(s * 0.15, s * 0.72), QPointF(s * 0.85, s * 0.72));
}

}  // namespace

QPixmap linkIcon(LinkIcon icon, int size) {
  QPixmap pm = canvas(size, size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (icon) {
    case LinkIcon::Pdf: drawPdfIcon(p, size); break;
    case LinkIcon::Email: drawEnvelope(p, size); break;
    case LinkIcon::Web: drawGlobe(p, size); break;
  }
  return pm;
}

QPixmap headingPicture(int width, int height) {
  QPixmap pm = canvas(width, height);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, width, 0);
  g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
  g.setColorAt(1, QColor(0x5D, 0x85, 0xA6));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, width, height), 8, 8);
  drawCar(p, QRectF(width - height * 1.7, height * 0.15, height * 1.5, height * 0.75), QColor(255, 255, 255, 90));
  QFont f("Verdana");
  f.setPixelSize(height * 2 / 5);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(height * 0.3, 0, width, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Informazioni"));
  return pm;
}

QPixmap makerPicture(int width, int height) {
  QPixmap pm = canvas(width, height);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, height);
  g.setColorAt(0, QColor(0x5D, 0x85, 0xA6));
  g.setColorAt(1, QColor(0x1F, 0x3A, 0x5F));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, width, height), 12, 12);
  // A gear for the maker's craft, then its name.
  const QPointF centre(height * 0.5, height * 0.5);
  const qreal r = height * 0.3;
  p.setBrush(QColor(0xFF, 0xA5, 0x00));
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(centre);
    p.rotate(i * 45);
    p.drawRect(QRectF(-r * 0.18, -r * 1.3, r * 0.36, r * 0.5));
    p.restore();
  }
  p.drawEllipse(centre, r, r);
  p.setBrush(QColor(0x1F, 0x3A, 0x5F));
  p.drawEllipse(centre, r * 0.4, r * 0.4);
  QFont f("Verdana");
  f.setPixelSize(height / 5);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(height, 0, width - height - 8, height), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromUtf8(kMakerName));
  return pm;
}

}  // namespace carvetra
