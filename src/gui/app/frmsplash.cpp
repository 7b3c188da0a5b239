/*
 * Builds the maker's splash dialog: the maker picture above a link to the maker's website and a
 * close control, all laid out by layOutWithLinkAndClose at a fixed 480 by 290.
 */
#include "gui/app/frmsplash.h"

#include <QLabel>

#include "core/app/maker.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"

namespace carvetra {

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSplash");
  setWindowTitle(QStringLiteral(" %1 - %2").arg(QString::fromUtf8(kProductName), QString::fromUtf8(kMakerName)));
  useDialogFrame(this);

  auto* maker = new QLabel(this);
  maker->setObjectName("imgProduttore");
  maker->setPixmap(makerPicture(440, 150));
  maker->setAlignment(Qt::AlignCenter);
  // The address is shown without its scheme, as people write it.
  const QString site = QString::fromUtf8(kMakerWebsite);
  // The lambda captures the full address by value, so the click opens it with its scheme even
  // though the label omits it.
  layOutWithLinkAndClose(this, {maker},
                         {"imgWeb", "web", site.section(QStringLiteral("://"), 1), [site] { openWithShell(site); }});
  setFixedSize(480, 290);
}

}  // namespace carvetra
