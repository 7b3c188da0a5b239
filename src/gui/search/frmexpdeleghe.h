/*
 * Declares the export window built on the expDeleghe kind.
 */
#pragma once
#include "gui/search/export_window.h"

namespace carvetra {

class TfrmExpDeleghe : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpDeleghe(QWidget* parent = nullptr);
};

}  // namespace carvetra
