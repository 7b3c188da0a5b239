/*
 * Configures the codice fiscale check: 16 characters, any key, tidied on typing and on key
 * release. It also chooses between this check and the partita IVA check for an editor's field.
 */
#include "gui/checkers/frmcodfisc.h"

#include "core/checkers/codice_fiscale.h"
#include "gui/checkers/frmpartitaiva.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CheckerWindow(
          {"frmCodFisc", " Controllo codice fiscale", "Immettere il codice fiscale e premere il pulsante di controllo.",
           "txtCodFisc", 16, Keys::Any, Tidy::OnTypingAndKeyRelease, &checkCodiceFiscale, "codice_fiscale"},
          parent) {}

void openTaxCodeCheck(QWidget* owner, const QString& fieldText) {
  // The choice is made on the trimmed text, while openCheck gets the raw text and trims it itself.
  if (holdsPartitaIva(trimmedText(fieldText).toStdString()))
    openCheck<TfrmPartitaIva>(owner, fieldText);
  else
    openCheck<TfrmCodFisc>(owner, fieldText);
}

}  // namespace carvetra
