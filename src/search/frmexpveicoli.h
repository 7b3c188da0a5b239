/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmExpVeicoli : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmExpVeicoli(QWidget* parent = nullptr);
};

}  // namespace carvetra
