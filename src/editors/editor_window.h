#pragma once
#include <cstdint>

#include "app/widgets.h"
#include "archive/record.h"

namespace carvetra {

// What the three card editors share: the full-screen frame, the exit button and the
// return to the launcher when they close.
class EditorWindow : public FullScreenWindow {
  Q_OBJECT
 public:
  explicit EditorWindow(QWidget* parent = nullptr);

  // Shows a stored card as the editor's own reading does: every control from its slot
  // (the check box by the flag rule), and lblPosizione set to index + 1.
  void loadCard(const Record& card, std::int64_t index);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Stores what the editor remembers between uses; called before it returns to the launcher.
  virtual void storeDefaults() {}
};

}  // namespace carvetra
