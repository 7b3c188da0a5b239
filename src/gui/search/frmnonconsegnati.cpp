/*
 * Builds the pending-list window for the nonConsegnati kind.
 */
#include "gui/search/frmnonconsegnati.h"

namespace carvetra {

TfrmNonConsegnati::TfrmNonConsegnati(QWidget* parent) : PendingListWindow(nonConsegnati(), parent) {}

}  // namespace carvetra
