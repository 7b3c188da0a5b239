/*
 * Configures the IBAN check: 27 characters, any key, tidied on typing and key release, judged by
 * checkIban.
 */
#include "gui/checkers/frmiban.h"

#include "core/checkers/iban.h"

namespace carvetra {

TfrmIban::TfrmIban(QWidget* parent)
    : CheckerWindow({"frmIban", " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban",
                     27, Keys::Any, Tidy::OnTypingAndKeyRelease, &checkIban, "iban"},
                    parent) {}

}  // namespace carvetra
