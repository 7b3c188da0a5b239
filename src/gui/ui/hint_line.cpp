/*
 * Keeps a table from hinted controls to their texts and filters events on those controls and on
 * the registered backgrounds. Entering a hinted control writes its hint into the line. A mouse
 * move over a background empties the line unless the point lies on a hinted control or inside one.
 */
#include "gui/ui/hint_line.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace carvetra {

HintLine::HintLine(QLabel* line) : QObject(line), line_(line) {}

void HintLine::addHint(QWidget* control, const QString& text) {
  hints_.insert(control, text);
  control->installEventFilter(this);
}

void HintLine::addBackground(QWidget* background) {
  background->setMouseTracking(true);
  background->installEventFilter(this);
}

bool HintLine::overHintedControl(QWidget* background, const QPoint& position) const {
  // Walks up the parents from the deepest child under the point; a point on the bare background
  // finds no child and so no hint.
  for (QWidget* w = background->childAt(position); w && w != background; w = w->parentWidget())
    if (hints_.contains(w)) return true;
  return false;
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      if (hints_.contains(watched)) line_->setText(hints_.value(watched));
      break;
    case QEvent::MouseMove: {
      if (hints_.contains(watched)) break;
      auto* background = static_cast<QWidget*>(watched);
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (!overHintedControl(background, at)) line_->clear();
      break;
    }
    default: break;
  }
  // Always false, so every watched widget still gets its own events.
  return false;
}

}  // namespace carvetra
