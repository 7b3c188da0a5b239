#pragma once
#include "app/widgets.h"

namespace carvetra {

// What the three card editors share: the full-screen frame, the exit button and the
// return to the launcher when they close.
class EditorWindow : public FullScreenWindow {
  Q_OBJECT
 public:
  explicit EditorWindow(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Stores what the editor remembers between uses; called before it returns to the launcher.
  virtual void storeDefaults() {}
};

}  // namespace carvetra
