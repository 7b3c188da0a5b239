/*
 * Sets up a dialog with only its object name and the title " Anteprima di stampa".
 */
#include "documents/frmanteprimacertificato.h"

namespace carvetra {

TfrmAnteprimaCertificato::TfrmAnteprimaCertificato(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAnteprimaCertificato");
  setWindowTitle(QString::fromUtf8(" Anteprima di stampa"));
}

}  // namespace carvetra
