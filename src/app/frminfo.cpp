/*
 * Constructs the information dialog, setting only its object name and title.
 */
#include "app/frminfo.h"

namespace carvetra {

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent) {
  setObjectName("frmInfo");
  setWindowTitle(QString::fromUtf8(" Informazioni su Carvetra"));
}

}  // namespace carvetra
