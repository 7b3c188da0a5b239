/*
 * Declares a QDialog subclass whose constructor takes an optional parent.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmIban : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* parent = nullptr);
};

}  // namespace carvetra
