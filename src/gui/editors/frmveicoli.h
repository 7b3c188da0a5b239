/*
 * Declares the vehicle editor, which overrides only the archive path and the bar's windows of
 * RecordEditor.
 */
#pragma once
#include "gui/editors/editor_window.h"
#include "gui/ui/windows.h"

namespace carvetra {

class TfrmVeicoli : public RecordEditor<records::kVeicoloLayout> {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kVeicoli;
  explicit TfrmVeicoli(QWidget* parent = nullptr);
  std::string archivePath() const override;

 protected:
  void openWindow(BarAction action) override;
};

}  // namespace carvetra
