/*
 * Builds the dialog, setting only its object name and its Italian window title.
 */
#include "search/frmdaricontattare.h"

namespace carvetra {

TfrmDaRicontattare::TfrmDaRicontattare(QWidget* parent) : QDialog(parent) {
  setObjectName("frmDaRicontattare");
  setWindowTitle(QString::fromUtf8(" Riepilogo proprietari da ricontattare"));
}

}  // namespace carvetra
