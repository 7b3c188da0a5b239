/*
 * Constructs the splash dialog, titled with product and maker names joined by a dash.
 */
#include "app/frmsplash.h"

#include "app/maker.h"

namespace carvetra {

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSplash");
  setWindowTitle(QStringLiteral(" %1 - %2").arg(kProductName, kMakerName));
}

}  // namespace carvetra
