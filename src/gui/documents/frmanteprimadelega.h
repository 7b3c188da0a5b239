/*
 * Declares the preview window of the delegation document.
 */
#pragma once
#include "gui/documents/document_window.h"

namespace carvetra {

class TfrmAnteprimaDelega : public DocumentWindow {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaDelega(QWidget* parent = nullptr);
};

}  // namespace carvetra
