/*
 * Declares the search window built on the trovaDeleghe kind.
 */
#pragma once
#include "gui/search/search_window.h"

namespace carvetra {

class TfrmTrovaDeleghe : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaDeleghe(QWidget* parent = nullptr);
};

}  // namespace carvetra
