#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether a credit card number passes the Luhn test and names the kind of card.
class TfrmCarta : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* parent = nullptr);
};

}  // namespace carvetra
