/*
 * Builds the bare dialog for setting where numbering starts: only its object name and title.
 */
#include "editors/frmnumerazione.h"

namespace carvetra {

TfrmNumerazione::TfrmNumerazione(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNumerazione");
  setWindowTitle(QString::fromUtf8(" Impostazione inizio numerazione"));
}

}  // namespace carvetra
