#pragma once
// The program's look in one place: the fonts its windows name, the colours they share
// and the vertical gradient behind the large windows and the dialogs.
//
// Font sizes are points, as the windows were first designed: "Verdana 12" is 12 points,
// 16 pixels on a 96 dpi screen.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace carvetra {

QFont fontOf(const QString& family, qreal points, bool bold = false);

// The fonts the windows use, by role.
QFont fieldFont();    // "Verdana 12" bold: every one-line field of a card
QFont captionFont();  // the caption above a field
QFont sectionFont();  // the title of a section of a card
QFont hintFont();     // the hint line at the foot of a window
QFont textFont();     // "Verdana 12": labels, buttons and texts of the dialogs
QFont listFont();     // "Courier New 12", in which the columns of the result lines line up
QFont linkFont();     // "Tahoma 14" underlined: the links of the guide, information and splash

namespace colour {
inline const QColor kField(0xF0, 0xF8, 0xFF);        // alice blue: a field without the focus
inline const QColor kFieldBorder(0x87, 0xCE, 0xEB);  // sky blue
inline const QColor kFocus(0xFF, 0xFF, 0x00);        // yellow: the field with the focus
inline const QColor kCard(0xD6, 0xE0, 0xEA);         // the light blue-grey panel of a card
inline const QColor kInk(0x1F, 0x3A, 0x5F);          // section titles
inline const QColor kDarkCyan(0x00, 0x8B, 0x8B);     // counts and captions of the searches
inline const QColor kDialogTop(0xD3, 0xD3, 0xD3);    // light grey: the dialogs' gradient, down to white
inline const QColor kLink(0x00, 0x00, 0x8B);         // dark blue
inline const QColor kLinkPressed(0xFF, 0xA5, 0x00);  // orange while the mouse button is down
}  // namespace colour

// Fills the widget with a vertical gradient from `top` to `bottom`; called from the
// paint events of every window with a painted background.
void paintGradient(QWidget* widget, const QColor& top, const QColor& bottom);

}  // namespace carvetra
