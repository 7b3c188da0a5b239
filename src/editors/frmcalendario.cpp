/*
 * Sets up a dialog with only its object name and a date-import title.
 */
#include "editors/frmcalendario.h"

namespace carvetra {

TfrmCalendario::TfrmCalendario(QWidget* parent) : QDialog(parent) {
  setObjectName("frmCalendario");
  setWindowTitle(QString::fromUtf8(" Importazione data"));
}

}  // namespace carvetra
