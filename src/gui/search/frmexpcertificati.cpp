/*
 * Builds the export window for expCertificati with its guide topic.
 */
#include "gui/search/frmexpcertificati.h"

namespace carvetra {

TfrmExpCertificati::TfrmExpCertificati(QWidget* parent)
    : ExportWindow(expCertificati(), GuideTopic::EsportaCertificati, parent) {}

}  // namespace carvetra
