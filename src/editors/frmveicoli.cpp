#include "editors/frmveicoli.h"

namespace carvetra {

TfrmVeicoli::TfrmVeicoli(QWidget* parent) : EditorWindow(parent) {
  setObjectName("frmVeicoli");
  setWindowTitle(QStringLiteral(" Carvetra - Veicoli e Proprietari"));
}

}  // namespace carvetra
