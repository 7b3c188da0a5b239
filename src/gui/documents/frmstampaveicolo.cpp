/*
 * Sets up the vehicle card print window; this document also gets the print date and time.
 */
#include "gui/documents/frmstampaveicolo.h"

namespace carvetra {

TfrmStampaVeicolo::TfrmStampaVeicolo(QWidget* parent)
    : DocumentWindow(Document::SchedaVeicolo, Action::Stampa, parent) {
  setObjectName("frmStampaVeicolo");
  setWindowTitle(QStringLiteral(" Stampa scheda"));
}

}  // namespace carvetra
