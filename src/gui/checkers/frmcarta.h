#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether a credit card number passes the Luhn test and names the kind of card.
class TfrmCarta : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* parent = nullptr);
  // Opens the check for the vehicle editor's card number field: a new window owned by
  // the editor, shown modally with the field's trimmed text and destroyed when it closes.
  static void openCheck(QWidget* owner, const QString& fieldText);
};

}  // namespace carvetra
