/*
 * Editor window for the vehicles and owners archive. It names its data file and turns each clicked
 * control's name into a search, print or export dialog, or the guide. Other names start a check of
 * the tax code, IBAN or card field, or open the mail link.
 */
#include "editors/frmveicoli.h"

#include <QLineEdit>

#include "app/platform.h"
#include "archive/record.h"
#include "checkers/frmcarta.h"
#include "checkers/frmiban.h"
#include "documents/frmstampaveicolo.h"
#include "search/frmdaricontattare.h"
#include "search/frmexpveicoli.h"
#include "search/frmtrovaveicoli.h"

namespace carvetra {

TfrmVeicoli::TfrmVeicoli(QWidget* parent) : EditorWindow(kVeicoliEditor, parent) {
  setObjectName("frmVeicoli");
  setWindowTitle(QStringLiteral(" Carvetra - Veicoli e Proprietari"));
}

std::string TfrmVeicoli::archivePath() const { return dataPath(kVeicoliFile); }

// Field values are trimmed before use, and the mail link is wrapped in double quotes before it is
// handed to the shell. Names that match no branch do nothing.
void TfrmVeicoli::openWindow(const QString& control) {
  if (control == "cmdTrova") openModal<TfrmTrovaVeicoli>("veicoli");
  else if (control == "cmdRicontatta") openModal<TfrmDaRicontattare>();
  else if (control == "cmdStampa") openModal<TfrmStampaVeicolo>();
  else if (control == "cmdEsporta") openModal<TfrmExpVeicoli>();
  else if (control == "cmdGuida") openGuide(GuideTopic::Veicoli);
  else if (control == "btnCodFiscPro") checkTaxCode("CodFiscPro");
  else if (control == "btnEmail")
    openWithShell("\"mailto:" + trimmedText(field("Email")->text()) + "\"");
  else if (control == "btnIban") TfrmIban::openCheck(this, trimmedText(field("Iban")->text()));
  else if (control == "btnCarta") TfrmCarta::openCheck(this, trimmedText(field("Carta")->text()));
}

}  // namespace carvetra
