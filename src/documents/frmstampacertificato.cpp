/*
 * Sets up a dialog with only its object name and the title " Stampa scheda".
 */
#include "documents/frmstampacertificato.h"

namespace carvetra {

TfrmStampaCertificato::TfrmStampaCertificato(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStampaCertificato");
  setWindowTitle(QString::fromUtf8(" Stampa scheda"));
}

}  // namespace carvetra
