/*
 * Information dialog showing a heading, the logo and the product version, laid out with a link to
 * the maker's e-mail and a close button. Clicking the link hands a ready mailto link, with subject
 * and opening line, to the shell. The dialog recentres itself on every show.
 */
#include "gui/app/frminfo.h"

#include <QLabel>

#include "core/app/maker.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"

namespace carvetra {

namespace {

// The subject and body go into the link as they are: the e-mail program reads them so.
QString mailLink() {
  // The whole link is enclosed in double quotes before it reaches the shell; %2 puts the product
  // name into the subject.
  return QStringLiteral("\"mailto:%1?subject=Software %2&body=%3\"")
      .arg(QString::fromUtf8(kMakerEmail), QString::fromUtf8(kProductName),
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

}  // namespace

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent) {
  setObjectName("frmInfo");
  setWindowTitle(QStringLiteral(" Informazioni su Carvetra"));
  useDialogFrame(this);

  auto* heading = new QLabel(this);
  heading->setObjectName("imgIntestazione");
  heading->setPixmap(headingPicture(440, 60));
  heading->setAlignment(Qt::AlignCenter);
  auto* logo = new QLabel(this);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(300, 70));
  logo->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel(
      QStringLiteral("%1 versione %2").arg(QString::fromUtf8(kProductName), QString::fromUtf8(kVersion)), this);
  version->setObjectName("lblVersione");
  version->setAlignment(Qt::AlignCenter);
  version->setFont(fontOf(QStringLiteral("Verdana"), 10));
  layOutWithLinkAndClose(this, {heading, logo, version},
                         {"imgEmail", "email", QString::fromUtf8(kMakerEmail), [] { openWithShell(mailLink()); }});
  setFixedSize(480, 344);
}

// Centred on each show, not once at construction.
void TfrmInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreOnScreen(this);
}

}  // namespace carvetra
