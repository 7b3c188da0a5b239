#include "checkers/frmpartitaiva.h"

namespace carvetra {

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent) : QDialog(parent) {
  setObjectName("frmPartitaIva");
  setWindowTitle(QString::fromUtf8(" Controllo partita IVA"));
}

}  // namespace carvetra
