#include "gui/checkers/frmpartitaiva.h"

#include "core/checkers/partita_iva.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckerWindow({"frmPartitaIva", " Controllo partita IVA",
                     "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva", 11,
                     Keys::DigitsOnly, Tidy::Never, &checkPartitaIva, "impresa"},
                    parent) {}

void TfrmPartitaIva::openCheck(QWidget* owner, const QString& fieldText) {
  const QString value = trimmedText(fieldText);
  runModal<TfrmPartitaIva>(owner, [&](TfrmPartitaIva& window) { window.setFieldText(value); });
}

}  // namespace carvetra
