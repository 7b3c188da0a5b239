/*
 * Full-screen launcher built from image buttons at fixed positions: one column of three buttons
 * per archive, plus info, guide, credits, exit and web-site buttons. Every button in a column
 * calls the same handler, which brings up that archive's window and hides the launcher. Info,
 * credits and guide open as modal dialogs over the launcher. Closing the launcher, or pressing its
 * exit button, ends the program.
 */
#include "gui/app/frmavvio.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>

#include "core/app/maker.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmsplash.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/help/frmguida.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmAvvio::TfrmAvvio(QWidget* parent) : FullScreenWindow(QColor(0x5D, 0x85, 0xA6), parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" %1 - Gestione demolizioni e rottamazioni").arg(kProductName));

  QWidget* p = panel();
  auto* logo = new QLabel(p);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(420, 90));
  logo->move(288, 20);

  // Ties each archive to its button-name suffix and its click handler, so that one loop lays out
  // all three columns.
  struct Column {
    Archive app;
    const char* name;
    void (TfrmAvvio::*click)();
  };
  const Column columns[] = {{Archive::Veicoli, "Veicoli", &TfrmAvvio::imgVeicoliClick},
                            {Archive::Deleghe, "Deleghe", &TfrmAvvio::imgDelegheClick},
                            {Archive::Certificati, "Certificati", &TfrmAvvio::imgCertificatiClick}};
  // Columns start at x 20 and step by 325, giving 20, 345 and 670. Within a column the button sits
  // 4 to the right of the tile and the description 1 to the left.
  int x = 20;
  for (const auto& c : columns) {
    auto* img = new ImageButton(QStringLiteral("img%1").arg(c.name), applicationTile(c.app), p);
    auto* btn = new ImageButton(QStringLiteral("btn%1").arg(c.name), applicationButton(c.app), p);
    auto* inf = new ImageButton(QStringLiteral("inf%1").arg(c.name), applicationDescription(c.app), p);
    img->move(x, 130);
    btn->move(x + 4, 408);
    inf->move(x - 1, 460);
    // The tile, the button and the description of a column all react to a click the same way.
    for (ImageButton* b : {img, btn, inf}) connect(b, &QToolButton::clicked, this, c.click);
    x += 325;
  }

  auto* imgInfo = new ImageButton("imgInfo", picture(QStringLiteral("info"), 48), p);
  auto* imgGuida = new ImageButton("imgGuida", picture(QStringLiteral("guida"), 48), p);
  auto* imgCopyright = new ImageButton("imgCopyright", picture(QStringLiteral("copyright"), 48), p);
  auto* imgEsci = new ImageButton("imgEsci", picture(QStringLiteral("spegni"), 48), p);
  auto* imgSito = new ImageButton("imgSito", websiteBanner(700, 54), p);
  imgInfo->move(20, 20);
  imgGuida->move(78, 20);
  imgCopyright->move(136, 20);
  imgEsci->move(927, 20);
  imgSito->move(147, 610);
  imgInfo->setToolTip(QStringLiteral("Informazioni"));
  imgGuida->setToolTip(QStringLiteral("Guida"));
  imgCopyright->setToolTip(QStringLiteral("Riconoscimenti"));
  imgEsci->setToolTip(QStringLiteral("Esci"));

  connect(imgInfo, &QToolButton::clicked, this, [this] { runModal<TfrmInfo>(this); });
  connect(imgCopyright, &QToolButton::clicked, this, [this] { runModal<TfrmSplash>(this); });
  connect(imgGuida, &QToolButton::clicked, this,
          [this] { runModal<TfrmGuida>(this, [](TfrmGuida& g) { g.showTopic(GuideTopic::Panoramica); }); });
  connect(imgSito, &QToolButton::clicked, this, [] { openWithShell(QString::fromUtf8(kMakerWebsite)); });
  connect(imgEsci, &QToolButton::clicked, this, [] { endProgram(); });
}

void TfrmAvvio::closeEvent(QCloseEvent* event) {
  // The login window is only hidden, so closing the launcher must end the program itself.
  QWidget::closeEvent(event);
  endProgram();
}

// The launcher is hidden rather than closed, because closing it would run closeEvent and end the
// program.
void TfrmAvvio::imgVeicoliClick() {
  bringUp(findWindow<TfrmVeicoli>());
  hide();
}

void TfrmAvvio::imgDelegheClick() {
  bringUp(findWindow<TfrmDeleghe>());
  hide();
}

void TfrmAvvio::imgCertificatiClick() {
  bringUp(findWindow<TfrmMenuCertificati>());
  hide();
}

}  // namespace carvetra
