/*
 * Builds the named fonts from a family, a point size and a bold flag, and paints the vertical
 * background gradient.
 */
#include "gui/ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace carvetra {

QFont fontOf(const QString& family, qreal points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont fieldFont() { return fontOf(QStringLiteral("Verdana"), 12, true); }
QFont captionFont() { return fontOf(QStringLiteral("Verdana"), 8); }
QFont sectionFont() { return fontOf(QStringLiteral("Verdana"), 9, true); }
QFont hintFont() { return fontOf(QStringLiteral("Verdana"), 10); }
QFont textFont() { return fontOf(QStringLiteral("Verdana"), 12); }
QFont listFont() { return fontOf(QStringLiteral("Courier New"), 12); }

QFont linkFont() {
  QFont font = fontOf(QStringLiteral("Tahoma"), 14);
  font.setUnderline(true);
  return font;
}

void paintGradient(QWidget* widget, const QColor& top, const QColor& bottom) {
  // A QPainter on a widget works only inside that widget's paint event, so this must be called
  // from there.
  QPainter painter(widget);
  // The gradient runs from y 0 to the widget's height, so the first colour lies on the top edge
  // and the second on the bottom edge.
  QLinearGradient gradient(0, 0, 0, widget->height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(widget->rect(), gradient);
}

}  // namespace carvetra
