/*
 * Declares the pending-list window that shows the nonConsegnati kind.
 */
#pragma once
#include "gui/search/pending_list_window.h"

namespace carvetra {

class TfrmNonConsegnati : public PendingListWindow {
  Q_OBJECT
 public:
  explicit TfrmNonConsegnati(QWidget* parent = nullptr);
};

}  // namespace carvetra
