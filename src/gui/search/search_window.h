#pragma once
// The one design of the three search windows: ten filters, a scan of the archive, the
// result list, and a double-click that shows or imports the chosen card.
#include <array>
#include <optional>
#include <string>

#include "core/search/kinds.h"
#include "gui/ui/window_frame.h"

class QLabel;
class QLineEdit;

namespace carvetra {

class ResultPanel;

class SearchWindow : public FramedDialog {
  Q_OBJECT
 public:
  SearchWindow(const SearchKind& kind, QWidget* parent);

  // The editor that opens the search, which a double-clicked card goes into. The hidden
  // label lblMemory shows its name.
  void setCaller(Archive caller);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildFilterPanel();
  void btnCercaClick();
  void chosen(std::optional<std::int64_t> position);

  const SearchKind& kind_;
  std::array<QLineEdit*, 10> filters_{};
  QWidget* panAvvio_ = nullptr;
  ResultPanel* panContainer_ = nullptr;
  QLabel* lblAttendere_ = nullptr;
  QLabel* lblConta_ = nullptr;
  QLabel* lblMemory_ = nullptr;
  std::optional<Archive> caller_;
  std::string path_;  // the archive the listed lines come from
};

}  // namespace carvetra
