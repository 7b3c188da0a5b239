/*
 * Sets up a dialog with only its object name and the title " Stampa scheda".
 */
#include "documents/frmstampaveicolo.h"

namespace carvetra {

TfrmStampaVeicolo::TfrmStampaVeicolo(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStampaVeicolo");
  setWindowTitle(QString::fromUtf8(" Stampa scheda"));
}

}  // namespace carvetra
