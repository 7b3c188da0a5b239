/*
 * Declares the print window of the certificate document.
 */
#pragma once
#include "gui/documents/document_window.h"

namespace carvetra {

class TfrmStampaCertificato : public DocumentWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaCertificato(QWidget* parent = nullptr);
};

}  // namespace carvetra
