/*
 * Builds the dialog, setting only its object name and its window title.
 */
#include "search/frmtrovaveicoli.h"

namespace carvetra {

TfrmTrovaVeicoli::TfrmTrovaVeicoli(QWidget* parent) : QDialog(parent) {
  setObjectName("frmTrovaVeicoli");
  setWindowTitle(QString::fromUtf8(" Trova veicoli e proprietari in archivio"));
}

}  // namespace carvetra
