#pragma once
#include <QDialog>
#include <optional>

#include "core/editors/card_dates.h"
#include "core/editors/editor_descriptions.h"

class QCalendarWidget;
class QLabel;

namespace carvetra {

// Picks a day for one of the date fields that cannot be typed into.
class TfrmCalendario : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* parent = nullptr);
  // The field that receives the day. The hidden label lblMemory shows its name.
  void setTarget(CalendarTarget target);

  // The text of the key that opened the window: a digit starts the date typed here.
  void typeFirst(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnImportaDataClick();
  // Takes a typed character or Backspace; false when the key is not the typed date's.
  bool typeKey(int key, const QString& text);
  // Shows what has been typed and, once it is a day, selects it.
  void showTyped();

  QCalendarWidget* calAppuntamenti_;
  QLabel* lblDigitata_;
  QLabel* lblMemory_;
  std::optional<CalendarTarget> target_;
  TypedDate typed_;
  bool selecting_ = false;  // the typed date is being selected, not a day picked
};

}  // namespace carvetra
