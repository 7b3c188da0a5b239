/*
 * Draws the pictures of the editors' bar buttons and of the small buttons beside fields, choosing
 * each drawing by the control's object name. editorButtonPicture passes drawButton to drawnOnce
 * under the key "bar:" plus the name. drawButton sends the four navigation names to arrow drawings
 * and the help and exit names to roundIcon. Every other name gets a rounded plate sized by its
 * kind, with an icon drawn in a square area and, on wide buttons, a bold word beside it. Any name
 * that no branch recognises gets the tick drawing.
 */
#include "gui/editors/bar_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "gui/ui/pictures.h"

namespace carvetra {

namespace {

// This one dark blue is used for strokes and labels and, lightened, for the plates' borders.
const QColor kInk(0x1F, 0x3A, 0x5F);

// The pixmap starts transparent so the rounded corners of the plate show whatever is behind the
// button.
QPixmap blank(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

void plate(QPainter& p, const QRectF& r, const QColor& fill) {
  p.setPen(QPen(kInk.lighter(160), 1));
  p.setBrush(fill);
  // The rectangle is inset by one pixel so the 1-pixel border is not cut at the pixmap's edge.
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
}

// The triangle's tip is 7 px from the centre in the pointing direction, and its 18-px-tall base is
// 5 px behind the centre. Pointing right from (20, 20), it spans x from 15 to 27.
void arrow(QPainter& p, qreal cx, qreal cy, bool left) {
  QPainterPath path;
  const qreal d = left ? -1 : 1;
  path.moveTo(cx + d * 7, cy);
  path.lineTo(cx - d * 5, cy - 9);
  path.lineTo(cx - d * 5, cy + 9);
  path.closeSubpath();
  p.drawPath(path);
}

void wideLabel(QPainter& p, const QRectF& r, const QString& text) {
  QFont f("Verdana");
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
}

// cmdPrimo and cmdUltimo add a bar just beyond the arrow's tip to mean first and last; cmdIndietro
// and cmdAvanti are bare arrows.
QPixmap navigation(const QString& control) {
  QPixmap pm = blank(40, 40);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  plate(p, QRectF(0, 0, 40, 40), QColor(0xE8, 0xF0, 0xF8));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  const bool left = control == "cmdPrimo" || control == "cmdIndietro";
  arrow(p, 20, 20, left);
  if (control == "cmdPrimo") p.drawRect(QRectF(9, 11, 3, 18));
  if (control == "cmdUltimo") p.drawRect(QRectF(28, 11, 3, 18));
  return pm;
}

// This is declared ahead so editorButtonPicture can name it; the definition is in the second
// anonymous namespace below.
QPixmap drawButton(const QString& control);

}  // namespace

QPixmap editorButtonPicture(const QString& control) {
  return drawnOnce("bar:" + control, [&] { return drawButton(control); });
}

namespace {

QPixmap drawButton(const QString& control) {
  if (control == "cmdPrimo" || control == "cmdIndietro" || control == "cmdAvanti" || control == "cmdUltimo")
    return navigation(control);
  if (control == "cmdGuida") return roundIcon(Icon::Guida, 40);
  if (control == "cmdEsci") return roundIcon(Icon::Esci, 40);

  // Wide buttons are 106 × 44 to leave room for a word, names starting with "btn" are 26 × 24 side
  // buttons, and every other button is 44 × 44.
  const bool wide = control == "cmdFile" || control == "cmdStampa" || control == "cmdAnteprima";
  const bool small = control.startsWith("btn");
  const int w = wide ? 106 : small ? 26 : 44;
  const int h = small ? 24 : 44;
  QPixmap pm = blank(w, h);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  plate(p, QRectF(0, 0, w, h), small ? QColor(0xFF, 0xF4, 0xD6) : QColor(0xF4, 0xF8, 0xFC));
  // The icon area is a 20-px square at (3, 2) on small buttons and a 28-px square at (8, 8)
  // otherwise. The drawings below are fractions of its side s, so one drawing serves both sizes:
  // 0.65 s is 13 px small and 18.2 px large.
  const QRectF icon = small ? QRectF(3, 2, 20, 20) : QRectF(8, 8, 28, 28);
  const qreal s = icon.width();
  const QPointF o = icon.topLeft();
  // The pen is 2 px on small buttons and 3 px on large ones, with round ends so short strokes look
  // like marks rather than boxes.
  QPen pen(kInk, small ? 2 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);

  if (control == "cmdNuovo") {
    p.setBrush(Qt::white);
    // A white sheet, offset 4 px to the right, with a plus sign near its lower right.
    p.drawRect(QRectF(o.x() + 4, o.y(), s * 0.65, s));
    p.drawLine(QPointF(o.x() + s * 0.7, o.y() + s * 0.55), QPointF(o.x() + s * 0.7, o.y() + s * 0.95));
    p.drawLine(QPointF(o.x() + s * 0.5, o.y() + s * 0.75), QPointF(o.x() + s * 0.9, o.y() + s * 0.75));
  } else if (control == "cmdSalva") {
    p.setBrush(QColor(0x5D, 0x85, 0xA6));
    // A filled square with a white label across its lower part.
    p.drawRoundedRect(QRectF(o, QSizeF(s, s)), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(o.x() + s * 0.2, o.y() + s * 0.55, s * 0.6, s * 0.45));
  } else if (control == "cmdTrova") {
    // A circle 0.65 s wide, with a handle running from inside it to the corner of the icon area.
    p.drawEllipse(QRectF(o.x(), o.y(), s * 0.65, s * 0.65));
    p.drawLine(QPointF(o.x() + s * 0.55, o.y() + s * 0.55), QPointF(o.x() + s, o.y() + s));
  } else if (control == "cmdRicontatta" || control == "btnEmail") {
    // A telephone for the owners to call back; an envelope for e-mail.
    if (control == "btnEmail") {
      p.drawRect(QRectF(o.x(), o.y() + s * 0.2, s, s * 0.6));
      p.drawLine(QPointF(o.x(), o.y() + s * 0.2), QPointF(o.x() + s / 2, o.y() + s * 0.55));
      p.drawLine(QPointF(o.x() + s, o.y() + s * 0.2), QPointF(o.x() + s / 2, o.y() + s * 0.55));
    } else {
      p.setBrush(kInk);
      p.drawRoundedRect(QRectF(o.x(), o.y() + s * 0.1, s, s * 0.3), 4, 4);
      p.drawRect(QRectF(o.x() + s * 0.2, o.y() + s * 0.45, s * 0.6, s * 0.5));
    }
  } else if (control == "cmdNonFirmate" || control == "cmdNonConsegnati") {
    // Both list buttons share the same check mark.
    p.drawLine(QPointF(o.x(), o.y() + s * 0.55), QPointF(o.x() + s * 0.35, o.y() + s * 0.9));
    p.drawLine(QPointF(o.x() + s * 0.35, o.y() + s * 0.9), QPointF(o.x() + s, o.y() + s * 0.1));
  } else if (control == "cmdImporta") {
    // A diagonal stroke toward the top right, with two head strokes along the top edge and down
    // the right side.
    p.drawLine(QPointF(o.x() + s * 0.1, o.y() + s * 0.9), QPointF(o.x() + s * 0.9, o.y() + s * 0.1));
    p.drawLine(QPointF(o.x() + s * 0.9, o.y() + s * 0.1), QPointF(o.x() + s * 0.45, o.y() + s * 0.1));
    p.drawLine(QPointF(o.x() + s * 0.9, o.y() + s * 0.1), QPointF(o.x() + s * 0.9, o.y() + s * 0.55));
  } else if (control == "cmdEsporta") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(o, QSizeF(s, s)));
    // A white square with two vertical and two horizontal lines at thirds of s, drawn with a 2-px
    // green pen.
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 2));
    for (int i = 1; i < 3; ++i) {
      p.drawLine(QPointF(o.x() + i * s / 3, o.y()), QPointF(o.x() + i * s / 3, o.y() + s));
      p.drawLine(QPointF(o.x(), o.y() + i * s / 3), QPointF(o.x() + s, o.y() + i * s / 3));
    }
  } else if (control == "cmdNumerazione") {
    QFont f("Arial");
    // At 26 px, the letter nearly fills the 28-px icon area.
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.drawText(icon, Qt::AlignCenter, "N");
  } else if (control == "cmdFile") {
    QPainterPath clip;
    clip.moveTo(o.x() + s * 0.3, o.y() + s);
    clip.lineTo(o.x() + s * 0.3, o.y() + s * 0.2);
    // A clip stroke: up the left side, a half circle over the top from the 180° point to the 0°
    // point, then down the right side to 0.8 s.
    clip.arcTo(QRectF(o.x() + s * 0.3, o.y(), s * 0.4, s * 0.4), 180, -180);
    clip.lineTo(o.x() + s * 0.7, o.y() + s * 0.8);
    p.drawPath(clip);
    // The word starts at x 40, clear of the 28-px icon and its 8-px margin, and stops 2 px short
    // of the right edge.
    wideLabel(p, QRectF(40, 0, w - 42, h), QStringLiteral("Allega"));
  } else if (control == "cmdStampa" || control == "cmdAnteprima") {
    if (control == "cmdStampa") {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(o.x() + s * 0.2, o.y(), s * 0.6, s * 0.4));
      p.setBrush(QColor(0x5D, 0x85, 0xA6));
      p.drawRoundedRect(QRectF(o.x(), o.y() + s * 0.35, s, s * 0.45), 3, 3);
    } else {
      p.drawEllipse(QRectF(o.x(), o.y() + s * 0.25, s, s * 0.5));
      p.setBrush(kInk);
      p.drawEllipse(QPointF(o.x() + s / 2, o.y() + s / 2), s * 0.12, s * 0.12);
    }
    // cmdStampa and cmdAnteprima share the wide size and the label position; only the drawing and
    // the word differ.
    wideLabel(p, QRectF(40, 0, w - 42, h), control == "cmdStampa" ? QStringLiteral("Stampa")
                                                                   : QStringLiteral("Anteprima"));
  } else if (control == "btnCancellaCon") {
    // An eraser.
    p.setBrush(QColor(0xE5, 0x73, 0x73));
    p.drawRoundedRect(QRectF(o.x() + 2, o.y() + s * 0.3, s - 4, s * 0.45), 2, 2);
  } else if (control == "btnIban" || control == "btnCarta") {
    // A card outline with a stripe at 0.4 s, used for both the IBAN check and the card check.
    p.drawRoundedRect(QRectF(o.x(), o.y() + s * 0.15, s, s * 0.7), 2, 2);
    p.drawLine(QPointF(o.x(), o.y() + s * 0.4), QPointF(o.x() + s, o.y() + s * 0.4));
  } else {  // the codice fiscale check: a tick
    // The tick stops 2 px inside each side of the icon area so its round ends stay off the plate's
    // border.
    p.drawLine(QPointF(o.x() + 2, o.y() + s * 0.55), QPointF(o.x() + s * 0.4, o.y() + s * 0.9));
    p.drawLine(QPointF(o.x() + s * 0.4, o.y() + s * 0.9), QPointF(o.x() + s - 2, o.y() + s * 0.1));
  }
  return pm;
}

}  // namespace

}  // namespace carvetra
