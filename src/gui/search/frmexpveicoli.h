/*
 * Declares the export window built on the expVeicoli kind.
 */
#pragma once
#include "gui/search/export_window.h"

namespace carvetra {

class TfrmExpVeicoli : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpVeicoli(QWidget* parent = nullptr);
};

}  // namespace carvetra
