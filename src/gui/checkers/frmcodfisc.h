#pragma once
#include "gui/checkers/checker_window.h"

namespace carvetra {

// Tells whether a codice fiscale has the right check letter.
class TfrmCodFisc : public CheckerWindow {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* parent = nullptr);
};

// The check of an editor's codice fiscale field (see openCheck). A field of digits only
// holds a company's number and opens the partita IVA check.
void openTaxCodeCheck(QWidget* owner, const QString& fieldText);

}  // namespace carvetra
