/*
 * Sets up the delegation preview window: the delegation document with the preview action.
 */
#include "gui/documents/frmanteprimadelega.h"

namespace carvetra {

TfrmAnteprimaDelega::TfrmAnteprimaDelega(QWidget* parent)
    : DocumentWindow(Document::Delega, Action::Anteprima, parent) {
  setObjectName("frmAnteprimaDelega");
  setWindowTitle(QStringLiteral(" Anteprima di stampa"));
}

}  // namespace carvetra
