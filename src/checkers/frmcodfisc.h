/*
 * Declares a QDialog subclass whose constructor takes an optional parent.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmCodFisc : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* parent = nullptr);
};

}  // namespace carvetra
