#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether a partita IVA has the right check digit and which office issued it.
class TfrmPartitaIva : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* parent = nullptr);
};

}  // namespace carvetra
