/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmAllegaCartella : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* parent = nullptr);
};

}  // namespace carvetra
