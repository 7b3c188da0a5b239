/*
 * Sets up the certificate preview window: the certificate document with the preview action, plus
 * its name and title.
 */
#include "gui/documents/frmanteprimacertificato.h"

namespace carvetra {

TfrmAnteprimaCertificato::TfrmAnteprimaCertificato(QWidget* parent)
    : DocumentWindow(Document::Certificato, Action::Anteprima, parent) {
  setObjectName("frmAnteprimaCertificato");
  setWindowTitle(QStringLiteral(" Anteprima di stampa"));
}

}  // namespace carvetra
