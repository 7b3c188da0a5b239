#include "gui/editors/frmveicoli.h"

#include <QLineEdit>

#include "core/archive/record.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmiban.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmtrovaveicoli.h"
#include "gui/ui/platform.h"

namespace carvetra {

TfrmVeicoli::TfrmVeicoli(QWidget* parent) : EditorWindow(kVeicoliEditor, parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Veicoli e Proprietari"));
}

std::string TfrmVeicoli::archivePath() const { return dataPath(kVeicoliFile); }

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
