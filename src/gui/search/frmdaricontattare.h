/*
 * Declares the pending-list window that shows the daRicontattare kind.
 */
#pragma once
#include "gui/search/pending_list_window.h"

namespace carvetra {

class TfrmDaRicontattare : public PendingListWindow {
  Q_OBJECT
 public:
  explicit TfrmDaRicontattare(QWidget* parent = nullptr);
};

}  // namespace carvetra
