/*
 * Builds the search window for the trovaVeicoli kind.
 */
#include "gui/search/frmtrovaveicoli.h"

namespace carvetra {

TfrmTrovaVeicoli::TfrmTrovaVeicoli(QWidget* parent) : SearchWindow(trovaVeicoli(), parent) {}

}  // namespace carvetra
