/*
 * Certificate editor whose archive path lives only in a hidden label: setArchivePath writes the
 * label's text and archivePath reads it back trimmed.
 */
#include "editors/frmcertificati.h"

#include <QLabel>

#include "app/widgets.h"

namespace carvetra {

TfrmCertificati::TfrmCertificati(QWidget* parent) : EditorWindow(parent) {
  setObjectName("frmCertificati");
  setWindowTitle(QStringLiteral(" Carvetra - Certificati di Rottamazione"));
  lblFile_ = hiddenLabel("lblFile", QString(), panel());
}

void TfrmCertificati::setArchivePath(const QString& path) { lblFile_->setText(path); }

QString TfrmCertificati::archivePath() const { return trimmedText(lblFile_->text()); }

}  // namespace carvetra
