/*
 * Editor window for the delegations archive. It names its data file and fills a new card with
 * today's date. It also turns the name of each clicked control into the dialog, guide topic or
 * tax-code check that control opens.
 */
#include "editors/frmdeleghe.h"

#include <QDate>
#include <QLineEdit>

#include "app/platform.h"
#include "archive/record.h"
#include "documents/frmanteprimadelega.h"
#include "documents/frmstampadelega.h"
#include "search/frmexpdeleghe.h"
#include "search/frmnonfirmate.h"
#include "search/frmtrovadeleghe.h"
#include "search/frmtrovaveicoli.h"

namespace carvetra {

TfrmDeleghe::TfrmDeleghe(QWidget* parent) : EditorWindow(kDelegheEditor, parent) {
  setObjectName("frmDeleghe");
  setWindowTitle(QStringLiteral(" Carvetra - Deleghe per Demolizioni"));
}

std::string TfrmDeleghe::archivePath() const { return dataPath(kDelegheFile); }

// Clearing must come first, otherwise it would wipe the date written just after.
void TfrmDeleghe::newCard() {
  clearCard();
  field("Data")->setText(QDate::currentDate().toString(kDateFormat));
  field("Classe")->setFocus();
}

// A name that matches no branch does nothing. The vehicle finder is reused under cmdImporta, with
// the same "deleghe" argument that the delegation finder gets.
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
