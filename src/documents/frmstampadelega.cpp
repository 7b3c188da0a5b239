/*
 * Sets up a dialog with only its object name and a print title.
 */
#include "documents/frmstampadelega.h"

namespace carvetra {

TfrmStampaDelega::TfrmStampaDelega(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStampaDelega");
  setWindowTitle(QString::fromUtf8(" Stampa scheda"));
}

}  // namespace carvetra
