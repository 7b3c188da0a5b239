/*
 * The certificate editor, a RecordEditor over the certificate layout whose archive is the yearly
 * file named in hidden label lblFile. newCard copies the numbering settings into the hidden labels
 * lblInizio and lblSolare, counts the stored cards and proposes the next certificate number, with
 * one reading of the clock for the dates and times. Before a save, saveCheck asks for a unique
 * number and keeps any replacement in proposal_. When the save is refused, saveRefused offers that
 * replacement or, when there is none, reports the unusable start. openWindow maps the bar's
 * actions to the certificate windows.
 */
#include "gui/editors/frmcertificati.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

#include "core/archive/archive_file.h"
#include "core/editors/certificate_numbers.h"
#include "core/log/log.h"
#include "core/settings/settings_keys.h"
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

TfrmCertificati::TfrmCertificati(QWidget* parent) : RecordEditor(kCertificatiEditor, parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Certificati di Rottamazione"));
  lblFile_ = hiddenLabel("lblFile", QString(), panel());
  // Holds "1" until newCard reads the settings file.
  lblInizio_ = hiddenLabel("lblInizio", QStringLiteral("1"), panel());
  lblSolare_ = hiddenLabel("lblSolare", QString(), panel());
}

void TfrmCertificati::setArchivePath(const QString& path) { lblFile_->setText(path); }

std::string TfrmCertificati::archivePath() const { return pathBytes(trimmedText(lblFile_->text())); }

bool TfrmCertificati::newCard() {
  std::string cause;
  const Numbering numbering = readNumbering(dataPath(kSettingsFile), &cause);
  // A failed read is only logged; newCard goes on with whatever readNumbering returned.
  if (!cause.empty()) logFailure("Nuovo", cause);
  // A numbering with no start leaves lblInizio empty.
  lblInizio_->setText(numbering.start ? QString::number(*numbering.start) : QString());
  lblSolare_->setText(qstr(numbering.yearSuffix ? kSi : kNo));

  std::string error;
  const std::int64_t count = countCards(archivePath(), layout().size(), &error);
  // A negative count means the archive could not be read; clearCard has not run yet, so the card
  // on screen stays and false is returned.
  if (count < 0) {
    logFailure("Nuovo certificato", error);
    showAccessError();
    return false;
  }
  clearCard();
  // One reading of the clock for both dates and both times.
  const QDateTime now = QDateTime::currentDateTime();
  const auto number = proposeCertificateNumber(numbering, count, now.date().year());
  if (!number) {
    // The card is cleared already: the screen holds the new, unnumbered card.
    logFailure("Nuovo certificato", unusableStartCause(dataPath(kSettingsFile)));
    showAccessError();
    // True because the screen already holds a new card, only without a number.
    return true;
  }
  field("NumCert")->setText(QString::fromStdString(*number));
  const QString date = now.date().toString(kDateFormat);
  const QString time = now.time().toString("HH:mm");
  field("Data")->setText(date);
  field("DataPresa")->setText(date);
  field("Ora")->setText(time);
  field("OraPresa")->setText(time);
  field("Classe")->setFocus();
  return true;
}

SaveCheck TfrmCertificati::saveCheck(const Record& card, std::optional<std::int64_t> index) {
  // Emptied on every check, so a proposal from an earlier refusal never reaches saveRefused.
  proposal_.clear();
  return uniqueCertificateNumber(card, index, dataPath(kSettingsFile), QDate::currentDate().year(), proposal_);
}

void TfrmCertificati::saveRefused() {
  if (proposal_.empty()) {
    // New could not number it either: the start in the settings file is unusable.
    logFailure("Salva certificato", unusableStartCause(dataPath(kSettingsFile)));
    return showAccessError();
  }
  const QString proposal = QString::fromStdString(proposal_);
  // The warning names the held number, still in the field, and the proposal; the field then takes
  // the proposal, so saving again uses it.
  showMessage(this, MsgKind::Warning, qstr(kNumberHeld).arg(trimmedText(field("NumCert")->text()), proposal),
              QMessageBox::Ok);
  field("NumCert")->setText(proposal);
}

void TfrmCertificati::openWindow(BarAction action) {
  switch (action) {
    case BarAction::Trova: return openModal<TfrmTrovaCertificati>(Archive::Certificati);
    case BarAction::Importa: return openModal<TfrmTrovaDeleghe>(Archive::Certificati);
    case BarAction::Riepilogo: return openModal<TfrmNonConsegnati>();
    case BarAction::Anteprima: return openModal<TfrmAnteprimaCertificato>();
    case BarAction::Stampa: return openModal<TfrmStampaCertificato>();
    case BarAction::Esporta: return openModal<TfrmExpCertificati>();
    case BarAction::Guida: return openGuide(GuideTopic::Certificati);
    case BarAction::Numerazione:
      // The setup runs before the window opens; Certificati as caller makes TfrmNumerazione read
      // and write the settings file.
      return runModal<TfrmNumerazione>(this, [](TfrmNumerazione& w) {
        w.setCaller(Archive::Certificati);
        w.setWindowTitle(QStringLiteral(" Impostazione numerazione Certificati di Rottamazione"));
      });
    default: return;  // the bar's own actions are the editor's
  }
}

}  // namespace carvetra
