#include "gui/checkers/frmcarta.h"

#include "core/checkers/carta.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmCarta::TfrmCarta(QWidget* parent)
    : CheckerWindow({"frmCarta", " Controllo carta di credito",
                     "Immettere il numero di carta di credito e premere il pulsante di controllo.", "txtNumero", 30,
                     Keys::DigitsOnly, Tidy::OnTyping, &checkCarta, "carta"},
                    parent) {}

void TfrmCarta::openCheck(QWidget* owner, const QString& fieldText) {
  const QString value = trimmedText(fieldText);
  runModal<TfrmCarta>(owner, [&](TfrmCarta& window) { window.setFieldText(value); });
}

}  // namespace carvetra
