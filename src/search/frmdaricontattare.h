/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmDaRicontattare : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDaRicontattare(QWidget* parent = nullptr);
};

}  // namespace carvetra
