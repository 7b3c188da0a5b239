/*
 * Builds the dialog, setting only its object name and its Italian window title.
 */
#include "search/frmexpveicoli.h"

namespace carvetra {

TfrmExpVeicoli::TfrmExpVeicoli(QWidget* parent) : QDialog(parent) {
  setObjectName("frmExpVeicoli");
  setWindowTitle(QString::fromUtf8(" Esporta archivio veicoli e proprietari in Microsoft Excel"));
}

}  // namespace carvetra
