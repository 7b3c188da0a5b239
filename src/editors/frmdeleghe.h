/*
 * Declares the delegations editor, which overrides the archive path, the new-card setup and the
 * dispatch of control clicks.
 */
#pragma once
#include "editors/editor_window.h"

namespace carvetra {

class TfrmDeleghe : public EditorWindow {
  Q_OBJECT
 public:
  explicit TfrmDeleghe(QWidget* parent = nullptr);
  std::string archivePath() const override;

 protected:
  void newCard() override;
  void openWindow(const QString& control) override;
};

}  // namespace carvetra
