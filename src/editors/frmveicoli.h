#pragma once
#include "editors/editor_window.h"

namespace carvetra {

class TfrmVeicoli : public EditorWindow {
  Q_OBJECT
 public:
  explicit TfrmVeicoli(QWidget* parent = nullptr);
};

}  // namespace carvetra
