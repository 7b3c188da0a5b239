#include "gui/editors/frmcalendario.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmCalendario::TfrmCalendario(QWidget* parent) : QDialog(parent) {
  setObjectName("frmCalendario");
  setWindowTitle(QStringLiteral(" Importazione data"));
  useDialogFrame(this);
  setFixedSize(253, 294);

  const QFont verdana = fontOf(QStringLiteral("Verdana"), 9);
  auto* caption = new QLabel(QStringLiteral("Importare una data:"), this);
  caption->setObjectName("lblCampo001");
  caption->setFont(verdana);
  caption->setGeometry(10, 8, 233, 20);

  auto* background = new QWidget(this);
  background->setObjectName("bkgCalendario");
  background->setStyleSheet("#bkgCalendario { background-color: #C9D6E3; border-radius: 4px; }");
  background->setAttribute(Qt::WA_StyledBackground);
  background->setGeometry(6, 32, 241, 208);
  calAppuntamenti_ = new QCalendarWidget(background);
  calAppuntamenti_->setObjectName("calAppuntamenti");
  calAppuntamenti_->setGeometry(4, 4, 233, 200);
  calAppuntamenti_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calAppuntamenti_->setSelectedDate(QDate::currentDate());

  auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
  annulla->setObjectName("btnAnnulla");
  auto* importa = new QPushButton(QStringLiteral("Importa"), this);
  importa->setObjectName("btnImportaData");
  for (QPushButton* b : {annulla, importa}) {
    b->setFont(verdana);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
  }
  annulla->setGeometry(10, 254, 100, 30);
  importa->setGeometry(143, 254, 100, 30);
  lblMemory_ = hiddenLabel("lblMemory", QString(), this);
  setTabOrder(calAppuntamenti_, importa);
  setTabOrder(importa, annulla);

  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(importa, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
}

void TfrmCalendario::paintEvent(QPaintEvent*) { paintGradient(this, Qt::white, QColor(0x46, 0x82, 0xB4)); }

void TfrmCalendario::setTarget(CalendarTarget target) {
  target_ = target;
  lblMemory_->setText(qstr(calendarTargetName(target)));
}

void TfrmCalendario::btnImportaDataClick() {
  if (!target_) return;
  QLineEdit* target = nullptr;
  switch (*target_) {
    case CalendarTarget::DelegheData: target = findWindow<TfrmDeleghe>()->field("Data"); break;
    case CalendarTarget::CertificatiData: target = findWindow<TfrmCertificati>()->field("Data"); break;
    case CalendarTarget::CertificatiDataPresa: target = findWindow<TfrmCertificati>()->field("DataPresa"); break;
  }
  target->setText(calAppuntamenti_->selectedDate().toString(kDateFormat));
  accept();
}

}  // namespace carvetra
