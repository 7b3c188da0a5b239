/*
 * Declares the print window of the delegation document.
 */
#pragma once
#include "gui/documents/document_window.h"

namespace carvetra {

class TfrmStampaDelega : public DocumentWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaDelega(QWidget* parent = nullptr);
};

}  // namespace carvetra
