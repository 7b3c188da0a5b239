/*
 * Sets up a dialog with only its object name and the title " Allega file".
 */
#include "editors/frmallegacartella.h"

namespace carvetra {

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAllegaCartella");
  setWindowTitle(QString::fromUtf8(" Allega file"));
}

}  // namespace carvetra
