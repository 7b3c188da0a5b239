/*
 * Declares a QDialog subclass whose constructor takes an optional parent.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmCarta : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* parent = nullptr);
};

}  // namespace carvetra
