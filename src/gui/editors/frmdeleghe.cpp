#include "gui/editors/frmdeleghe.h"

#include <QDate>
#include <QLineEdit>

#include "core/archive/record.h"
#include "gui/documents/frmanteprimadelega.h"
#include "gui/documents/frmstampadelega.h"
#include "gui/search/frmexpdeleghe.h"
#include "gui/search/frmnonfirmate.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/search/frmtrovaveicoli.h"
#include "gui/ui/platform.h"

namespace carvetra {

TfrmDeleghe::TfrmDeleghe(QWidget* parent) : EditorWindow(kDelegheEditor, parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Deleghe per Demolizioni"));
}

std::string TfrmDeleghe::archivePath() const { return dataPath(kDelegheFile); }

void TfrmDeleghe::newCard() {
  clearCard();
  field("Data")->setText(QDate::currentDate().toString(kDateFormat));
  field("Classe")->setFocus();
}

void TfrmDeleghe::openWindow(const QString& control) {
  if (control == "cmdTrova") openModal<TfrmTrovaDeleghe>("deleghe");
  else if (control == "cmdImporta") openModal<TfrmTrovaVeicoli>("deleghe");
  else if (control == "cmdNonFirmate") openModal<TfrmNonFirmate>();
  else if (control == "cmdAnteprima") openModal<TfrmAnteprimaDelega>();
  else if (control == "cmdStampa") openModal<TfrmStampaDelega>();
  else if (control == "cmdEsporta") openModal<TfrmExpDeleghe>();
  else if (control == "cmdGuida") openGuide(GuideTopic::Deleghe);
  else if (control == "btnCancellaCon") clearConsignee();
  else if (control == "btnCodFiscCon") checkTaxCode("CodFiscCon");
  else if (control == "btnCodFiscPro") checkTaxCode("CodFiscPro");
}

}  // namespace carvetra
