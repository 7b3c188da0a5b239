/*
 * Builds the pending-list window for the daRicontattare kind.
 */
#include "gui/search/frmdaricontattare.h"

namespace carvetra {

TfrmDaRicontattare::TfrmDaRicontattare(QWidget* parent) : PendingListWindow(daRicontattare(), parent) {}

}  // namespace carvetra
