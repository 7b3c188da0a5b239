/*
 * Declares the export window built on the expCertificati kind.
 */
#pragma once
#include "gui/search/export_window.h"

namespace carvetra {

class TfrmExpCertificati : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpCertificati(QWidget* parent = nullptr);
};

}  // namespace carvetra
