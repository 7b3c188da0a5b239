#pragma once
#include <QDialog>

class QCalendarWidget;
class QLabel;

namespace carvetra {

// Picks a day for one of the date fields that cannot be typed into; the mode in
// lblMemory says which field receives it.
class TfrmCalendario : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void btnImportaDataClick();

  QCalendarWidget* calAppuntamenti_;
  QLabel* lblMemory_;
};

}  // namespace carvetra
