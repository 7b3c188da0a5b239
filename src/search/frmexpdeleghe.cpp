/*
 * Builds the dialog, setting only its object name and its Italian window title.
 */
#include "search/frmexpdeleghe.h"

namespace carvetra {

TfrmExpDeleghe::TfrmExpDeleghe(QWidget* parent) : QDialog(parent) {
  setObjectName("frmExpDeleghe");
  setWindowTitle(QString::fromUtf8(" Esporta archivio deleghe per demolizioni in Microsoft Excel"));
}

}  // namespace carvetra
