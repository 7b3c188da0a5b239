/*
 * Builds the dialog, setting only its object name and its window title.
 */
#include "search/frmtrovadeleghe.h"

namespace carvetra {

TfrmTrovaDeleghe::TfrmTrovaDeleghe(QWidget* parent) : QDialog(parent) {
  setObjectName("frmTrovaDeleghe");
  setWindowTitle(QString::fromUtf8(" Trova deleghe in archivio"));
}

}  // namespace carvetra
