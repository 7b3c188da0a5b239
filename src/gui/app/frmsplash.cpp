#include "gui/app/frmsplash.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
  auto* imgWeb = new QLabel(this);
  imgWeb->setObjectName("imgWeb");
  imgWeb->setPixmap(picture(QStringLiteral("web"), 32));
  // The address is shown without its scheme, as people write it.
  const QString site = QString::fromUtf8(kMakerWebsite);
  QLabel* lnkWeb = linkLabel("lnkWeb", site.section(QStringLiteral("://"), 1), this);
  makeLink(lnkWeb, imgWeb, [site] { openWithShell(site); });
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  btnChiudi->setObjectName("btnChiudi");
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);

  auto* link = new QHBoxLayout;
  link->addStretch();
  link->addWidget(imgWeb);
  link->addWidget(lnkWeb);
  link->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);
  layout->addWidget(maker);
  layout->addLayout(link);
  layout->addWidget(btnChiudi, 0, Qt::AlignHCenter);
  setFixedSize(480, 290);
}

}  // namespace carvetra
