/*
 * Configures the credit card check: at most 30 characters, digit keys only, tidied while typing,
 * judged by checkCarta.
 */
#include "gui/checkers/frmcarta.h"

#include "core/checkers/carta.h"

namespace carvetra {

TfrmCarta::TfrmCarta(QWidget* parent)
    : CheckerWindow({"frmCarta", " Controllo carta di credito",
                     "Immettere il numero di carta di credito e premere il pulsante di controllo.", "txtNumero", 30,
                     Keys::DigitsOnly, Tidy::OnTyping, &checkCarta, "carta"},
                    parent) {}

}  // namespace carvetra
