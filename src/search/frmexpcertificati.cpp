/*
 * Builds the dialog with its object name and an Italian window title, and does nothing else.
 */
#include "search/frmexpcertificati.h"

namespace carvetra {

TfrmExpCertificati::TfrmExpCertificati(QWidget* parent) : QDialog(parent) {
  setObjectName("frmExpCertificati");
  setWindowTitle(QString::fromUtf8(" Esporta archivio Certificati di Rottamazione in Microsoft Excel"));
}

}  // namespace carvetra
