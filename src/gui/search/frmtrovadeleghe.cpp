/*
 * Builds the search window for the trovaDeleghe kind.
 */
#include "gui/search/frmtrovadeleghe.h"

namespace carvetra {

TfrmTrovaDeleghe::TfrmTrovaDeleghe(QWidget* parent) : SearchWindow(trovaDeleghe(), parent) {}

}  // namespace carvetra
