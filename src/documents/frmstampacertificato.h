/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmStampaCertificato : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaCertificato(QWidget* parent = nullptr);
};

}  // namespace carvetra
