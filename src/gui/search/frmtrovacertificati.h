/*
 * Declares the search window that searches with the trovaCertificati kind.
 */
#pragma once
#include "gui/search/search_window.h"

namespace carvetra {

class TfrmTrovaCertificati : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaCertificati(QWidget* parent = nullptr);
};

}  // namespace carvetra
