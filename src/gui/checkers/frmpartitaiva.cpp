/*
 * Configures the partita IVA check: at most 11 characters, digit keys only, never tidied, judged
 * by checkPartitaIva.
 */
#include "gui/checkers/frmpartitaiva.h"

#include "core/checkers/partita_iva.h"

namespace carvetra {

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckerWindow({"frmPartitaIva", " Controllo partita IVA",
                     "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva", 11,
                     Keys::DigitsOnly, Tidy::Never, &checkPartitaIva, "impresa"},
                    parent) {}

}  // namespace carvetra
