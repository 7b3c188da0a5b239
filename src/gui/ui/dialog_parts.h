#pragma once
// What the small modal windows share: their frame and the links they carry.
#include <QColor>
#include <QLabel>
#include <functional>
#include <initializer_list>

class QDialog;

namespace carvetra {

// A fixed frame whose title bar offers only the close button, no minimise or maximise:
// closing it there does what the window's own exit button does.
void useDialogFrame(QWidget* window);

// Places the window in the middle of its screen.
void centreOnScreen(QWidget* window);

// An underlined text link in Tahoma 14.
QLabel* linkLabel(const QString& objectName, const QString& text, QWidget* parent);

// Makes the link text and its icon one link: both show a hand cursor, the text turns
// orange while the mouse button is down on either of them, dark blue again on release,
// and a click on either (press and release over the same control) runs `open`.
void makeLink(QLabel* text, QLabel* icon, std::function<void()> open);

// The link at the foot of the information and splash windows: a picture of the resource
// (32 pixels) and the text "lnkWeb", one link that runs `open`.
struct FootLink {
  const char* iconName;
  const char* picture;
  QString text;
  std::function<void()> open;
};

// Lays out the information and splash windows: the parts one under the other, then the
// link centred and "Chiudi" (btnChiudi), which closes the window, under it.
void layOutWithLinkAndClose(QDialog* dialog, std::initializer_list<QWidget*> parts, FootLink link);

}  // namespace carvetra
