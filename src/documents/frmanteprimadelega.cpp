/*
 * Sets up a dialog with only its object name and a print-preview title.
 */
#include "documents/frmanteprimadelega.h"

namespace carvetra {

TfrmAnteprimaDelega::TfrmAnteprimaDelega(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAnteprimaDelega");
  setWindowTitle(QString::fromUtf8(" Anteprima di stampa"));
}

}  // namespace carvetra
