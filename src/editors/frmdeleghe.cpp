#include "editors/frmdeleghe.h"

namespace carvetra {

TfrmDeleghe::TfrmDeleghe(QWidget* parent) : EditorWindow(parent) {
  setObjectName("frmDeleghe");
  setWindowTitle(QStringLiteral(" Carvetra - Deleghe per Demolizioni"));
}

}  // namespace carvetra
