#include "gui/checkers/frmiban.h"

#include "core/checkers/iban.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmIban::TfrmIban(QWidget* parent)
    : CheckerWindow({"frmIban", " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban",
                     27, Keys::Any, Tidy::OnTypingAndKeyRelease, &checkIban, "iban"},
                    parent) {}

void TfrmIban::openCheck(QWidget* owner, const QString& fieldText) {
  const QString value = trimmedText(fieldText);
  runModal<TfrmIban>(owner, [&](TfrmIban& window) { window.setFieldText(value); });
}

}  // namespace carvetra
