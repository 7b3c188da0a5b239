/*
 * Sets up the delegation print window: the delegation document with the print action.
 */
#include "gui/documents/frmstampadelega.h"

namespace carvetra {

TfrmStampaDelega::TfrmStampaDelega(QWidget* parent) : DocumentWindow(Document::Delega, Action::Stampa, parent) {
  setObjectName("frmStampaDelega");
  setWindowTitle(QStringLiteral(" Stampa scheda"));
}

}  // namespace carvetra
