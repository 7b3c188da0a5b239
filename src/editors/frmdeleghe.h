#pragma once
#include "editors/editor_window.h"

namespace carvetra {

class TfrmDeleghe : public EditorWindow {
  Q_OBJECT
 public:
  explicit TfrmDeleghe(QWidget* parent = nullptr);
};

}  // namespace carvetra
