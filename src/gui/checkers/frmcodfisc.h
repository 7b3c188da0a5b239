#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether a codice fiscale has the right check letter.
class TfrmCodFisc : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* parent = nullptr);
  // Opens the check for an editor's codice fiscale field: a new window owned by the
  // editor, shown modally with the field's trimmed text and destroyed when it closes.
  // A field of digits only holds a company's number and opens the partita IVA check.
  static void openCheck(QWidget* owner, const QString& fieldText);
};

}  // namespace carvetra
