/*
 * Creates one instance of every window of the program, each without a parent, and returns them as
 * owning pointers in a fixed order, the password window first and the launcher second. Having no
 * parent, each window lives exactly as long as its element of the returned vector.
 */
#include "app/startup.h"

#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmguida.h"
#include "app/frminfo.h"
#include "app/frmmenucertificati.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "checkers/frmcarta.h"
#include "checkers/frmcodfisc.h"
#include "checkers/frmiban.h"
#include "checkers/frmpartitaiva.h"
#include "documents/frmanteprimacertificato.h"
#include "documents/frmanteprimadelega.h"
#include "documents/frmstampacertificato.h"
#include "documents/frmstampadelega.h"
#include "documents/frmstampaveicolo.h"
#include "editors/frmallegacartella.h"
#include "editors/frmcalendario.h"
#include "editors/frmcertificati.h"
#include "editors/frmdeleghe.h"
#include "editors/frmnumerazione.h"
#include "editors/frmveicoli.h"
#include "search/frmdaricontattare.h"
#include "search/frmexpcertificati.h"
#include "search/frmexpdeleghe.h"
#include "search/frmexpveicoli.h"
#include "search/frmnonconsegnati.h"
#include "search/frmnonfirmate.h"
#include "search/frmtrovacertificati.h"
#include "search/frmtrovadeleghe.h"
#include "search/frmtrovaveicoli.h"

namespace carvetra {

std::vector<std::unique_ptr<QWidget>> createWindows() {
  std::vector<std::unique_ptr<QWidget>> windows;
  // Thirty-one windows follow; with that capacity reserved, emplace_back never reallocates while
  // the vector is filled, so keep the number equal to the count of windows added below.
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
