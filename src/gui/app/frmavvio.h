#pragma once
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

// The launcher: one column per application, and the information, guide, credits,
// web site and exit buttons.
class TfrmAvvio : public FullScreenWindow {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kAvvio;
  explicit TfrmAvvio(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void imgVeicoliClick();
  void imgDelegheClick();
  void imgCertificatiClick();
};

}  // namespace carvetra
