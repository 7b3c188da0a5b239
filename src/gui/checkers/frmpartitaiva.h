#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether a partita IVA has the right check digit and which office issued it.
class TfrmPartitaIva : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* parent = nullptr);
  // Opens the check with the given number (trimmed) for one modal use owned by owner.
  static void openCheck(QWidget* owner, const QString& fieldText);
};

}  // namespace carvetra
