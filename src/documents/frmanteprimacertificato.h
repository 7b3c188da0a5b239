/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmAnteprimaCertificato : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaCertificato(QWidget* parent = nullptr);
};

}  // namespace carvetra
