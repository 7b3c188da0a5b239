/*
 * Builds the credit-card check dialog, setting only its object name and title.
 */
#include "checkers/frmcarta.h"

namespace carvetra {

TfrmCarta::TfrmCarta(QWidget* parent) : QDialog(parent) {
  setObjectName("frmCarta");
  setWindowTitle(QString::fromUtf8(" Controllo carta di credito"));
}

}  // namespace carvetra
