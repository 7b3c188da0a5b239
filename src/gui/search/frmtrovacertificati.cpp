/*
 * Builds the search window for the trovaCertificati kind.
 */
#include "gui/search/frmtrovacertificati.h"

namespace carvetra {

TfrmTrovaCertificati::TfrmTrovaCertificati(QWidget* parent) : SearchWindow(trovaCertificati(), parent) {}

}  // namespace carvetra
