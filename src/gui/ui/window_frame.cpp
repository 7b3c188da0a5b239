#include "gui/ui/window_frame.h"

#include <QPainter>
#include <QPainterPath>

namespace carvetra {

FramedDialog::FramedDialog(int width, int height, const QColor& top, const QColor& bottom, QWidget* parent)
    : QDialog(parent), top_(top), bottom_(bottom) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(width, height);
}

void FramedDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, top_);
  gradient.setColorAt(1, bottom_);
  painter.fillRect(rect(), gradient);
}

QWidget* centredPanel(const QString& objectName, int width, int height, QWidget* dialog) {
  auto* panel = new QWidget(dialog);
  panel->setObjectName(objectName);
  panel->setGeometry((dialog->width() - width) / 2, (dialog->height() - height) / 2, width, height);
  return panel;
}

QFont fontOf(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont listFont() { return fontOf(QStringLiteral("Courier New"), 12); }

QLabel* textLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
  return label;
}

QPushButton* pushButton(const QString& objectName, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setCursor(Qt::PointingHandCursor);
  // Enter belongs to the fields' own ring; only the focused button answers it.
  button->setAutoDefault(false);
  return button;
}

QPixmap bannerPicture(int width, int height, const QString& caption) {
  QPixmap picture(width, height);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, width, 0);
  gradient.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
  gradient.setColorAt(1, QColor(0x5D, 0x85, 0xA6));
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width, height), 8, 8);
  painter.fillPath(path, gradient);
  painter.setPen(Qt::white);
  painter.setFont(fontOf(QStringLiteral("Verdana"), height / 3, true));
  painter.drawText(QRect(16, 0, width - 32, height), Qt::AlignVCenter | Qt::AlignLeft, caption);
  return picture;
}

}  // namespace carvetra
