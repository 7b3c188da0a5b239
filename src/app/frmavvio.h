#pragma once
#include "app/widgets.h"

namespace carvetra {

// The launcher: one column per application, and the information, guide, credits,
// web site and exit buttons.
class TfrmAvvio : public FullScreenWindow {
  Q_OBJECT
 public:
  explicit TfrmAvvio(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void imgVeicoliClick();
  void imgDelegheClick();
  void imgCertificatiClick();
};

}  // namespace carvetra
