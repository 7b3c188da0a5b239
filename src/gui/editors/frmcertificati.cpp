#include "gui/editors/frmcertificati.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

#include "core/archive/archive_file.h"
#include "core/archive/ini.h"
#include "core/archive/settings.h"
#include "gui/documents/frmanteprimacertificato.h"
#include "gui/documents/frmstampacertificato.h"
#include "gui/editors/frmnumerazione.h"
#include "gui/help/frmguida.h"
#include "gui/search/frmexpcertificati.h"
#include "gui/search/frmnonconsegnati.h"
#include "gui/search/frmtrovacertificati.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/ui/platform.h"

namespace carvetra {

TfrmCertificati::TfrmCertificati(QWidget* parent) : EditorWindow(kCertificatiEditor, parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Certificati di Rottamazione"));
  lblFile_ = hiddenLabel("lblFile", QString(), panel());
  lblInizio_ = hiddenLabel("lblInizio", QStringLiteral("1"), panel());
  lblSolare_ = hiddenLabel("lblSolare", QString(), panel());
}

void TfrmCertificati::setArchivePath(const QString& path) { lblFile_->setText(path); }

std::string TfrmCertificati::archivePath() const { return trimmedText(lblFile_->text()).toStdString(); }

void TfrmCertificati::newCard() {
  IniFile ini;
  ini.load(dataPath(kSettingsFile));
  lblInizio_->setText(QString::fromStdString(ini.value(kNumberingSection, kStartKey)));
  lblSolare_->setText(QString::fromStdString(ini.value(kNumberingSection, kYearSuffixKey)));
  if (trimmedText(lblInizio_->text()).isEmpty()) lblInizio_->setText(QStringLiteral("1"));

  const std::int64_t count = countCards(archivePath(), layout().size());
  if (count < 0) return showAccessError();
  clearCard();
  // One reading of the clock for both dates and both times.
  const QDateTime now = QDateTime::currentDateTime();
  const auto number = proposeCertificateNumber(lblInizio_->text().toStdString(), lblSolare_->text().toStdString(),
                                               count, now.date().year());
  if (!number) return showAccessError();
  field("NumCert")->setText(QString::fromStdString(*number));
  const QString date = now.date().toString(kDateFormat);
  const QString time = now.time().toString("HH:mm");
  field("Data")->setText(date);
  field("DataPresa")->setText(date);
  field("Ora")->setText(time);
  field("OraPresa")->setText(time);
  field("Classe")->setFocus();
}

void TfrmCertificati::openWindow(const QString& control) {
  if (control == "cmdTrova") openModal<TfrmTrovaCertificati>("certificati");
  else if (control == "cmdImporta") openModal<TfrmTrovaDeleghe>("certificati");
  else if (control == "cmdNonConsegnati") openModal<TfrmNonConsegnati>();
  else if (control == "cmdAnteprima") openModal<TfrmAnteprimaCertificato>();
  else if (control == "cmdStampa") openModal<TfrmStampaCertificato>();
  else if (control == "cmdEsporta") openModal<TfrmExpCertificati>();
  else if (control == "cmdGuida") openGuide(GuideTopic::Certificati);
  else if (control == "cmdNumerazione")
    runModal<TfrmNumerazione>(this, [](TfrmNumerazione& w) {
      handOver(&w, "lblMemory", QStringLiteral("certificati"));
      w.setWindowTitle(QStringLiteral(" Impostazione numerazione Certificati di Rottamazione"));
    });
  else if (control == "btnCancellaCon") clearConsignee();
  else if (control == "btnCodFiscCon") checkTaxCode("CodFiscCon");
  else if (control == "btnCodFiscPro") checkTaxCode("CodFiscPro");
}

}  // namespace carvetra
