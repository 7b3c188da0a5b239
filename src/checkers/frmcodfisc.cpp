/*
 * Builds the codice fiscale checker from a CheckerWindow description (names, prompt, field, key
 * and tidying rules, check function). openCheck opens the dialog modally with the field
 * pre-filled.
 */
#include "checkers/frmcodfisc.h"

#include "app/widgets.h"
#include "app/windows.h"
#include "checkers/codice_fiscale.h"
#include "checkers/frmpartitaiva.h"

namespace carvetra {

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CheckerWindow({"frmCodFisc", " Controllo codice fiscale",
                     "Immettere il codice fiscale e premere il pulsante di controllo.", "txtCodFisc", 16,
                     Keys::Any, Tidy::OnTypingAndKeyRelease, &checkCodiceFiscale},
                    parent) {}

void TfrmCodFisc::openCheck(QWidget* owner, const QString& fieldText) {
  const QString value = trimmedText(fieldText);
  // Text that is a partita IVA goes to that checker instead, so one field button serves both kinds
  // of code.
  if (holdsPartitaIva(value.toStdString())) {
    TfrmPartitaIva::openCheck(owner, value);
    return;
  }
  runModal<TfrmCodFisc>(owner, [&](TfrmCodFisc& window) { window.setFieldText(value); });
}

}  // namespace carvetra
