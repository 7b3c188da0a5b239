/*
 * Builds the fixed-size dialogs with a painted vertical gradient and the small parts placed in
 * them; each helper makes its widget a child of the parent it is given, so Qt deletes it with that
 * parent.
 */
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

// Repaints the whole dialog from top_ to bottom_ on every paint event.
void FramedDialog::paintEvent(QPaintEvent*) { paintGradient(this, top_, bottom_); }

QWidget* centredPanel(const QString& objectName, int width, int height, QWidget* dialog) {
  auto* panel = new QWidget(dialog);
  panel->setObjectName(objectName);
  // Integer halves of the spare room: a 500 x 300 panel in a 600 x 400 dialog sits at (50, 50); a
  // panel larger than the dialog starts at a negative offset.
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
  // Transparent first, so the corners outside the rounded rectangle stay clear; the gradient then
  // runs left to right across the width.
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
  // The caption is a third of the height, 20 px for a 60 px banner, and is inset 16 px on each
  // side.
  font.setPixelSize(height / 3);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(16, 0, width - 32, height), Qt::AlignVCenter | Qt::AlignLeft, caption);
  return picture;
}

}  // namespace carvetra
