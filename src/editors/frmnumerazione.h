/*
 * Declares the numbering start dialog, a plain QDialog with only a constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmNumerazione : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* parent = nullptr);
};

}  // namespace carvetra
