/*
 * Builds the dialog, setting only its object name and its window title.
 */
#include "search/frmnonfirmate.h"

namespace carvetra {

TfrmNonFirmate::TfrmNonFirmate(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNonFirmate");
  setWindowTitle(QString::fromUtf8(" Riepilogo deleghe da stampare e firmare"));
}

}  // namespace carvetra
