/*
 * Declares the print window of the vehicle card document.
 */
#pragma once
#include "gui/documents/document_window.h"

namespace carvetra {

class TfrmStampaVeicolo : public DocumentWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaVeicolo(QWidget* parent = nullptr);
};

}  // namespace carvetra
