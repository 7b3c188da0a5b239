/*
 * The vehicle and owner editor, a RecordEditor over the vehicle layout whose cards live in
 * kVeicoliFile under the data path. It keeps the base editor's new card. openWindow opens the
 * vehicle search, the to-recontact summary, printing, export and the guide, and ignores the other
 * actions.
 */
#include "gui/editors/frmveicoli.h"

#include "core/archive/record.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmtrovaveicoli.h"
#include "gui/ui/platform.h"

namespace carvetra {

TfrmVeicoli::TfrmVeicoli(QWidget* parent) : RecordEditor(kVeicoliEditor, parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Veicoli e Proprietari"));
}

std::string TfrmVeicoli::archivePath() const { return dataPath(kVeicoliFile); }

void TfrmVeicoli::openWindow(BarAction action) {
  switch (action) {
    case BarAction::Trova: return openModal<TfrmTrovaVeicoli>(Archive::Veicoli);
    case BarAction::Riepilogo: return openModal<TfrmDaRicontattare>();
    case BarAction::Stampa: return openModal<TfrmStampaVeicolo>();
    case BarAction::Esporta: return openModal<TfrmExpVeicoli>();
    case BarAction::Guida: return openGuide(GuideTopic::Veicoli);
    default: return;  // this editor's bar has no other window
  }
}

}  // namespace carvetra
