/*
 * Builds the export window for expDeleghe with its guide topic.
 */
#include "gui/search/frmexpdeleghe.h"

namespace carvetra {

TfrmExpDeleghe::TfrmExpDeleghe(QWidget* parent) : ExportWindow(expDeleghe(), GuideTopic::EsportaDeleghe, parent) {}

}  // namespace carvetra
