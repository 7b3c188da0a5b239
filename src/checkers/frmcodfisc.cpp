#include "checkers/frmcodfisc.h"

namespace carvetra {

TfrmCodFisc::TfrmCodFisc(QWidget* parent) : QDialog(parent) {
  setObjectName("frmCodFisc");
  setWindowTitle(QString::fromUtf8(" Controllo codice fiscale"));
}

}  // namespace carvetra
