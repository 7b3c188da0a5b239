/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmAnteprimaDelega : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaDelega(QWidget* parent = nullptr);
};

}  // namespace carvetra
