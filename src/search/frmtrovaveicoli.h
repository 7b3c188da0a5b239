/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmTrovaVeicoli : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaVeicoli(QWidget* parent = nullptr);
};

}  // namespace carvetra
