#pragma once
// What the search, list, export and attachment windows share: a fixed-size dialog with
// a painted background, the fonts they name and their small pictures.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "gui/ui/look.h"

namespace carvetra {

// A fixed-size dialog, closed from its title bar as by its own exit button, whose
// background runs from top to bottom (the same colour twice gives a solid one).
class FramedDialog : public QDialog {
  Q_OBJECT
 public:
  FramedDialog(int width, int height, const QColor& top, const QColor& bottom, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor top_;
  QColor bottom_;
};

// A panel of a fixed size centred in its dialog.
QWidget* centredPanel(const QString& objectName, int width, int height, QWidget* dialog);

QLabel* textLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent);
QPushButton* pushButton(const QString& objectName, const QString& text, QWidget* parent);

// The banner at the top of a search or list window, with the window's title on it.
QPixmap bannerPicture(int width, int height, const QString& caption);

}  // namespace carvetra
