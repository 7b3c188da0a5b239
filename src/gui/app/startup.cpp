#include "gui/app/startup.h"

#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmpassword.h"
#include "gui/app/frmsplash.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/checkers/frmpartitaiva.h"
#include "gui/documents/frmanteprimacertificato.h"
#include "gui/documents/frmanteprimadelega.h"
#include "gui/documents/frmstampacertificato.h"
#include "gui/documents/frmstampadelega.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcalendario.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmnumerazione.h"
#include "gui/editors/frmveicoli.h"
#include "gui/help/frmguida.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpcertificati.h"
#include "gui/search/frmexpdeleghe.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmnonconsegnati.h"
#include "gui/search/frmnonfirmate.h"
#include "gui/search/frmtrovacertificati.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/search/frmtrovaveicoli.h"

namespace carvetra {

std::vector<std::unique_ptr<QWidget>> createWindows() {
  std::vector<std::unique_ptr<QWidget>> windows;
  windows.reserve(31);
  windows.emplace_back(new TfrmPassword);
  windows.emplace_back(new TfrmAvvio);
  windows.emplace_back(new TfrmCambiaPassword);
  windows.emplace_back(new TfrmGuida);
  windows.emplace_back(new TfrmInfo);
  windows.emplace_back(new TfrmSplash);
  windows.emplace_back(new TfrmMenuCertificati);
  windows.emplace_back(new TfrmCertificati);
  windows.emplace_back(new TfrmAllegaCartella);
  windows.emplace_back(new TfrmCalendario);
  windows.emplace_back(new TfrmCodFisc);
  windows.emplace_back(new TfrmPartitaIva);
  windows.emplace_back(new TfrmNumerazione);
  windows.emplace_back(new TfrmExpCertificati);
  windows.emplace_back(new TfrmNonConsegnati);
  windows.emplace_back(new TfrmTrovaCertificati);
  windows.emplace_back(new TfrmAnteprimaCertificato);
  windows.emplace_back(new TfrmStampaCertificato);
  windows.emplace_back(new TfrmDeleghe);
  windows.emplace_back(new TfrmNonFirmate);
  windows.emplace_back(new TfrmTrovaDeleghe);
  windows.emplace_back(new TfrmExpDeleghe);
  windows.emplace_back(new TfrmAnteprimaDelega);
  windows.emplace_back(new TfrmStampaDelega);
  windows.emplace_back(new TfrmVeicoli);
  windows.emplace_back(new TfrmCarta);
  windows.emplace_back(new TfrmIban);
  windows.emplace_back(new TfrmDaRicontattare);
  windows.emplace_back(new TfrmTrovaVeicoli);
  windows.emplace_back(new TfrmExpVeicoli);
  windows.emplace_back(new TfrmStampaVeicolo);
  return windows;
}

}  // namespace carvetra
