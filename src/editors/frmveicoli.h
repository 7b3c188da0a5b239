/*
 * Declares the vehicles editor, which supplies its own archive path and control-click dispatch
 * over EditorWindow.
 */
#pragma once
#include "editors/editor_window.h"

namespace carvetra {

class TfrmVeicoli : public EditorWindow {
  Q_OBJECT
 public:
  explicit TfrmVeicoli(QWidget* parent = nullptr);
  std::string archivePath() const override;

 protected:
  void openWindow(const QString& control) override;
};

}  // namespace carvetra
