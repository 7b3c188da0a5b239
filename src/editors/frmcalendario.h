/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmCalendario : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* parent = nullptr);
};

}  // namespace carvetra
