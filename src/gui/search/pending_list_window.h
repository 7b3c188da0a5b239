#pragma once
// The one design of the three pending lists: the cards whose flag still asks for the
// user's attention, built when the window is created.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "core/search/kinds.h"
#include "gui/ui/window_frame.h"

class QLabel;

namespace carvetra {

class ResultPanel;

class PendingListWindow : public FramedDialog {
  Q_OBJECT
 public:
  PendingListWindow(const PendingKind& kind, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void build();
  void showDeadlines(std::ptrdiff_t overdue, std::ptrdiff_t undated, std::chrono::year_month_day today);
  void chosen(std::optional<std::int64_t> position);

  const PendingKind& kind_;
  ResultPanel* panContainer_;
  QLabel* lblScadenze_ = nullptr;
  QLabel* lblAltreScadenze_ = nullptr;
  std::string path_;
};

}  // namespace carvetra
