#pragma once
#include <QDialog>
#include <optional>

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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void btnImportaDataClick();

  QCalendarWidget* calAppuntamenti_;
  QLabel* lblMemory_;
  std::optional<CalendarTarget> target_;
};

}  // namespace carvetra
