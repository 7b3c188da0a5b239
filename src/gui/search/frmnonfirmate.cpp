/*
 * Builds the pending-list window for the nonFirmate kind.
 */
#include "gui/search/frmnonfirmate.h"

namespace carvetra {

TfrmNonFirmate::TfrmNonFirmate(QWidget* parent) : PendingListWindow(nonFirmate(), parent) {}

}  // namespace carvetra
