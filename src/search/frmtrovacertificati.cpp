/*
 * Builds the dialog, setting only its object name and its Italian window title.
 */
#include "search/frmtrovacertificati.h"

namespace carvetra {

TfrmTrovaCertificati::TfrmTrovaCertificati(QWidget* parent) : QDialog(parent) {
  setObjectName("frmTrovaCertificati");
  setWindowTitle(QString::fromUtf8(" Trova Certificati di Rottamazione in archivio"));
}

}  // namespace carvetra
