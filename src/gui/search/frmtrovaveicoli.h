/*
 * Declares the search window built on the trovaVeicoli kind.
 */
#pragma once
#include "gui/search/search_window.h"

namespace carvetra {

class TfrmTrovaVeicoli : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaVeicoli(QWidget* parent = nullptr);
};

}  // namespace carvetra
