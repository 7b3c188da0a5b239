#pragma once
// What the small modal windows share: their frame and the links they carry.
#include <QColor>
#include <QLabel>
#include <functional>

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

}  // namespace carvetra
