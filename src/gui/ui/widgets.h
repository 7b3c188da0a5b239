#pragma once
// Small pieces the windows share.
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QWidget>
#include <string_view>

namespace carvetra {

// The launcher, the year window and the editors: maximised, a fixed 995 x 692 panel
// centred in the window, and behind it a vertical gradient to white. On a screen too
// small for the panel (1366 x 768 less the taskbar, a laptop at 150 % scaling) the panel
// scrolls, and follows the focus, instead of being cut off.
class FullScreenWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kPanelSize{995, 692};

  FullScreenWindow(const QColor& top, QWidget* parent = nullptr);
  QWidget* panel() const { return panel_; }
  QScrollArea* panelScroller() const { return scroller_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor top_;
  QWidget* panel_;
  QScrollArea* scroller_;
};

// A clickable picture with a hand cursor.
class ImageButton : public QToolButton {
  Q_OBJECT
 public:
  ImageButton(const QString& objectName, const QPixmap& picture, QWidget* parent);
};

// A hidden label through which windows hand a mode or a file name to each other.
QLabel* hiddenLabel(const QString& objectName, const QString& text, QWidget* parent);

// The core's UTF-8 texts as the windows show them.
inline QString qstr(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Removes leading and trailing characters of code 32 and below, as the program trims
// everywhere (QString::trimmed would also take other Unicode blanks).
QString trimmedText(const QString& text);

// The key filter of the fields that take digits only (years, numbering, card numbers):
// the editing keys Backspace, Delete, Left and Right pass, Tab still moves between the
// controls, a typed digit passes, and every other key is discarded. True when the key
// must not reach the field; the caller deals with Enter first.
bool rejectedByDigitFilter(const QKeyEvent& key);

// Every window that handles dates uses "dd/mm/yyyy" and the decimal comma.
inline constexpr const char* kDateFormat = "dd/MM/yyyy";

// Yellow highlight shown behind a field while it has the focus.
QWidget* focusHighlight(const QString& objectName, QWidget* field);

}  // namespace carvetra
