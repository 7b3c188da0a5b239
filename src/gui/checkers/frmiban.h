#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether an Italian IBAN has the right check digits.
class TfrmIban : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* parent = nullptr);
  // Opens the check for the vehicle editor's IBAN field: a new window owned by the
  // editor, shown modally with the field's trimmed text and destroyed when it closes.
  static void openCheck(QWidget* owner, const QString& fieldText);
};

}  // namespace carvetra
