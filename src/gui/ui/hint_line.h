#pragma once
// The hint line at the foot of the editors and the export windows: moving the pointer
// onto a control with a hint writes the hint there; moving it over the window's
// background, panels or frames empties the line.
#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace carvetra {

class HintLine : public QObject {
 public:
  // The label is the line; it stays owned by its window.
  explicit HintLine(QLabel* line);

  QLabel* label() const { return line_; }
  // The hint of a control, shown while the pointer enters it.
  void addHint(QWidget* control, const QString& text);
  QString hintOf(const QObject* control) const { return hints_.value(control); }
  // A background whose own area empties the line.
  void addBackground(QWidget* background);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the point of the background lies on a control with a hint, or on one of its
  // children: a move the control does not take travels on to the background behind it.
  bool overHintedControl(QWidget* background, const QPoint& position) const;

  QLabel* line_;
  QHash<const QObject*, QString> hints_;
};

}  // namespace carvetra
