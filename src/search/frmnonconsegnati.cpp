/*
 * Builds the dialog, setting only its object name and its Italian window title.
 */
#include "search/frmnonconsegnati.h"

namespace carvetra {

TfrmNonConsegnati::TfrmNonConsegnati(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNonConsegnati");
  setWindowTitle(QString::fromUtf8(" Riepilogo veicoli non cancellati dal PRA"));
}

}  // namespace carvetra
