/*
 * Sets up the certificate print window: the certificate document with the print action and its
 * title.
 */
#include "gui/documents/frmstampacertificato.h"

namespace carvetra {

TfrmStampaCertificato::TfrmStampaCertificato(QWidget* parent)
    : DocumentWindow(Document::Certificato, Action::Stampa, parent) {
  setObjectName("frmStampaCertificato");
  setWindowTitle(QStringLiteral(" Stampa scheda"));
}

}  // namespace carvetra
