/*
 * Builds the partita IVA checker from a CheckerWindow description that accepts digits only and
 * never tidies the text. openCheck opens it modally with the given text.
 */
#include "checkers/frmpartitaiva.h"

#include "app/widgets.h"
#include "app/windows.h"
#include "checkers/partita_iva.h"

namespace carvetra {

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckerWindow({"frmPartitaIva", " Controllo partita IVA",
                     "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva", 11,
                     Keys::DigitsOnly, Tidy::Never, &checkPartitaIva},
                    parent) {}

void TfrmPartitaIva::openCheck(QWidget* owner, const QString& fieldText) {
  const QString value = trimmedText(fieldText);
  // runModal parents the dialog to owner, fills in the trimmed text, runs it and deletes it on
  // close.
  runModal<TfrmPartitaIva>(owner, [&](TfrmPartitaIva& window) { window.setFieldText(value); });
}

}  // namespace carvetra
