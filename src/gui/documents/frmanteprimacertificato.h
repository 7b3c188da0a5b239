/*
 * Declares the preview window of the certificate document.
 */
#pragma once
#include "gui/documents/document_window.h"

namespace carvetra {

class TfrmAnteprimaCertificato : public DocumentWindow {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaCertificato(QWidget* parent = nullptr);
};

}  // namespace carvetra
