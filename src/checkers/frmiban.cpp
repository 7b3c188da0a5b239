/*
 * Builds the IBAN check dialog, setting only its object name and title.
 */
#include "checkers/frmiban.h"

namespace carvetra {

TfrmIban::TfrmIban(QWidget* parent) : QDialog(parent) {
  setObjectName("frmIban");
  setWindowTitle(QString::fromUtf8(" Controllo IBAN"));
}

}  // namespace carvetra
