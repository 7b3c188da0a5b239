#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether an Italian IBAN has the right check digits.
class TfrmIban : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* parent = nullptr);
};

}  // namespace carvetra
