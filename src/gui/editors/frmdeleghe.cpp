/*
 * The delegation editor, a RecordEditor over the delegation layout whose cards live in
 * kDelegheFile under the data path. A new card is cleared, dated today and given the focus on
 * Classe. openWindow routes the bar's actions to the delegation search, the vehicle import, the
 * unsigned summary, the preview, printing, export and the guide.
 */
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

TfrmDeleghe::TfrmDeleghe(QWidget* parent) : RecordEditor(kDelegheEditor, parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Deleghe per Demolizioni"));
}

std::string TfrmDeleghe::archivePath() const { return dataPath(kDelegheFile); }

bool TfrmDeleghe::newCard() {
  clearCard();
  // Only Data is filled in; every other field stays as clearCard left it.
  field("Data")->setText(QDate::currentDate().toString(kDateFormat));
  field("Classe")->setFocus();
  return true;
}

void TfrmDeleghe::openWindow(BarAction action) {
  switch (action) {
    case BarAction::Trova: return openModal<TfrmTrovaDeleghe>(Archive::Deleghe);
    // Importa opens the vehicle search with Deleghe as caller, so what it finds fills this editor.
    case BarAction::Importa: return openModal<TfrmTrovaVeicoli>(Archive::Deleghe);
    case BarAction::Riepilogo: return openModal<TfrmNonFirmate>();
    case BarAction::Anteprima: return openModal<TfrmAnteprimaDelega>();
    case BarAction::Stampa: return openModal<TfrmStampaDelega>();
    case BarAction::Esporta: return openModal<TfrmExpDeleghe>();
    case BarAction::Guida: return openGuide(GuideTopic::Deleghe);
    default: return;  // this editor's bar has no other window
  }
}

}  // namespace carvetra
