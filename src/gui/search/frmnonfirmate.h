/*
 * Declares the pending-list window that shows the nonFirmate kind.
 */
#pragma once
#include "gui/search/pending_list_window.h"

namespace carvetra {

class TfrmNonFirmate : public PendingListWindow {
  Q_OBJECT
 public:
  explicit TfrmNonFirmate(QWidget* parent = nullptr);
};

}  // namespace carvetra
