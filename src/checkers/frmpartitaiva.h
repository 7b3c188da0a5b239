/*
 * Declares a QDialog subclass whose constructor takes an optional parent.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmPartitaIva : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* parent = nullptr);
};

}  // namespace carvetra
