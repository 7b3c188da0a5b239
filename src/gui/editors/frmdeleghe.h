/*
 * Declares the delegation editor, which overrides the archive path, the new card and the bar's
 * windows of RecordEditor.
 */
#pragma once
#include "gui/editors/editor_window.h"
#include "gui/ui/windows.h"

namespace carvetra {

class TfrmDeleghe : public RecordEditor<records::kDelegaLayout> {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kDeleghe;
  explicit TfrmDeleghe(QWidget* parent = nullptr);
  std::string archivePath() const override;

 protected:
  bool newCard() override;
  void openWindow(BarAction action) override;
};

}  // namespace carvetra
