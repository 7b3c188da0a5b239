#include "gui/ui/window_frame.h"

#include <QPainter>
#include <QPainterPath>

#include "gui/ui/dialog_parts.h"

namespace carvetra {

FramedDialog::FramedDialog(int width, int height, const QColor& top, const QColor& bottom, QWidget* parent)
    : QDialog(parent), top_(top), bottom_(bottom) {
  useDialogFrame(this);
  setFixedSize(width, height);
}

void FramedDialog::paintEvent(QPaintEvent*) { paintGradient(this, top_, bottom_); }

QWidget* centredPanel(const QString& objectName, int width, int height, QWidget* dialog) {
  auto* panel = new QWidget(dialog);
  panel->setObjectName(objectName);
  panel->setGeometry((dialog->width() - width) / 2, (dialog->height() - height) / 2, width, height);
  return panel;
}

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
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(height / 3);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(16, 0, width - 32, height), Qt::AlignVCenter | Qt::AlignLeft, caption);
  return picture;
}

QPixmap spreadsheetIcon(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const QRectF sheet(size * 0.12, size * 0.08, size * 0.76, size * 0.84);
  painter.fillRect(sheet, Qt::white);
  painter.setPen(QPen(QColor(0x1D, 0x6F, 0x42), size / 16.0));
  painter.drawRect(sheet);
  for (int k = 1; k < 4; ++k) {
    const qreal y = sheet.top() + sheet.height() * k / 4;
    const qreal x = sheet.left() + sheet.width() * k / 4;
    painter.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    painter.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
  }
  painter.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), sheet.height() / 4), QColor(0x1D, 0x6F, 0x42));
  return picture;
}

QPixmap pointingHand(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0xF5, 0xCB, 0x9A));
  painter.setPen(QPen(QColor(0x80, 0x50, 0x20), 1.5));
  painter.drawRoundedRect(QRectF(size * 0.1, size * 0.35, size * 0.5, size * 0.45), 4, 4);
  painter.drawRoundedRect(QRectF(size * 0.5, size * 0.4, size * 0.42, size * 0.14), 3, 3);
  return picture;
}

QPixmap deleteIcon(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0xC0, 0x28, 0x28));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
  const qreal a = size * 0.32, b = size * 0.68;
  painter.drawLine(QPointF(a, a), QPointF(b, b));
  painter.drawLine(QPointF(a, b), QPointF(b, a));
  return picture;
}

}  // namespace carvetra
