/*
 * A dialog that sets where certificate numbering starts and whether the year follows the number.
 * With the certificate editor as caller, showEvent loads both values from the settings file under
 * the data path, and btnApplicaClick stores them and closes only after the write succeeds. For any
 * other caller, or none, the dialog only normalises the field and accepts. eventFilter watches the
 * start field: focus shows the highlight, leaving the field normalises its text, Enter moves to
 * the apply button, and other keys pass through the digit filter. setCaller must come before the
 * window is shown for the settings to be read.
 */
#include "gui/editors/frmnumerazione.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/editors/editor_logic.h"
#include "core/log/log.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_keys.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/widgets.h"

namespace carvetra {

namespace {

QString settingsFile() { return qstr(kSettingsFile); }

// The selector names the panel's own object, so the white rounded background does not spread to
// its children; WA_StyledBackground makes a plain QWidget paint the style sheet's background.
QWidget* whitePanel(const QString& name, const QRect& geometry, QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setStyleSheet(QStringLiteral("#%1 { background-color: white; border-radius: 4px; }").arg(name));
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setGeometry(geometry);
  return panel;
}

}  // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* parent) : QDialog(parent) {
  setObjectName("frmNumerazione");
  setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));
  useDialogFrame(this);
  setFixedSize(420, 373);

  QWidget* banner = whitePanel("panLogo", QRect(10, 10, 400, 90), this);
  auto* logo = new QLabel(banner);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(360, 70));
  logo->setGeometry(20, 10, 360, 70);

  QWidget* middle = whitePanel("panInizio", QRect(10, 110, 400, 120), this);
  auto* hand = new QLabel(middle);
  hand->setObjectName("icoMano");
  hand->setPixmap(picture(QStringLiteral("mano"), 40));
  hand->setGeometry(14, 40, 40, 40);
  auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), middle);
  group->setObjectName("grpNumerazione");
  group->setGeometry(64, 14, 320, 92);
  auto* highlight = new QWidget(group);
  highlight->setObjectName("effInizio");
  highlight->setStyleSheet(QStringLiteral("#effInizio { background-color: %1; }").arg(colour::kFocus.name()));
  highlight->setAttribute(Qt::WA_StyledBackground);
  highlight->setGeometry(96, 36, 128, 36);
  // Shown only while the start field has the focus.
  highlight->hide();
  txtInizio_ = new QLineEdit(QStringLiteral("1"), group);
  txtInizio_->setObjectName("txtInizio");
  txtInizio_->setFont(fieldFont());
  txtInizio_->setAlignment(Qt::AlignCenter);
  txtInizio_->setMaxLength(5);
  txtInizio_->setGeometry(100, 40, 120, 28);

  QWidget* bottom = whitePanel("panTipo", QRect(10, 240, 400, 70), this);
  chkTipo_ = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), bottom);
  chkTipo_->setObjectName("chkTipo");
  chkTipo_->setFont(fontOf(QStringLiteral("Arial"), 8, true));
  chkTipo_->setCursor(Qt::PointingHandCursor);
  chkTipo_->setGeometry(12, 10, 380, 50);

  auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
  annulla->setObjectName("btnAnnulla");
  btnApplica_ = new QPushButton(QStringLiteral("Applica e chiudi"), this);
  btnApplica_->setObjectName("btnApplica");
  for (QPushButton* b : {annulla, btnApplica_}) {
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
  }
  annulla->setGeometry(10, 326, 130, 34);
  btnApplica_->setGeometry(270, 326, 140, 34);
  lblMemory_ = hiddenLabel("lblMemory", QString(), this);

  setTabOrder(txtInizio_, chkTipo_);
  setTabOrder(chkTipo_, annulla);
  setTabOrder(annulla, btnApplica_);
  txtInizio_->installEventFilter(this);
  connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnApplica_, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
}

void TfrmNumerazione::setCaller(Archive caller) {
  caller_ = caller;
  lblMemory_->setText(qstr(archiveName(caller)));
}

// False when no caller was set, since an empty optional never equals an Archive.
bool TfrmNumerazione::forCertificates() const { return caller_ == Archive::Certificati; }

void TfrmNumerazione::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from outside the program (the window restored, for instance), so
  // reading the file again would discard edits made in the dialog.
  if (event->spontaneous()) return;
  if (forCertificates()) {
    // A start New could not use is shown as "1", the start that applying then stores.
    std::string cause;
    const Numbering numbering = readNumbering(dataPath(settingsFile()), &cause);
    if (!cause.empty()) logFailure("Numerazione", cause);
    // A missing start shows kFirstStart.
    txtInizio_->setText(QString::number(numbering.start.value_or(kFirstStart)));
    chkTipo_->setChecked(numbering.yearSuffix);
  }
  // Applies to every caller: a blank field becomes "1".
  if (trimmedText(txtInizio_->text()).isEmpty()) txtInizio_->setText(QStringLiteral("1"));
  txtInizio_->setFocus();
}

void TfrmNumerazione::paintEvent(QPaintEvent*) { paintGradient(this, QColor(0x5F, 0x9E, 0xA0), Qt::white); }

bool TfrmNumerazione::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtInizio_) return QDialog::eventFilter(watched, event);
  auto* highlight = findChild<QWidget*>("effInizio");
  switch (event->type()) {
    case QEvent::FocusIn: highlight->show(); break;
    case QEvent::FocusOut:
      highlight->hide();
      // The text is normalised each time the field loses the focus, including when Enter moves the
      // focus away.
      txtInizio_->setText(QString::fromStdString(normaliseStart(txtInizio_->text().toStdString())));
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter only moves the focus to the apply button; pressing it is left to the user.
        btnApplica_->setFocus();
        return true;
      }
      // The digit filter decides whether the key is swallowed; a key it lets through still reaches
      // the field.
      return rejectedByDigitFilter(*key);
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmNumerazione::btnApplicaClick() {
  // The field may still hold the focus when the button is pressed from the keyboard.
  txtInizio_->setText(QString::fromStdString(normaliseStart(txtInizio_->text().toStdString())));
  if (forCertificates()) {
    std::string error;
    // A start that does not parse, even after normalising, is stored as kFirstStart.
    const int start = parseStart(txtInizio_->text().toStdString()).value_or(kFirstStart);
    // When the write fails, the dialog stays open with the user's values, so Applica can be tried
    // again.
    if (!storeNumbering(dataPath(settingsFile()), start, chkTipo_->isChecked(), &error)) {
      logFailure("Numerazione", error);
      showMessage(this, MsgKind::Critical,
                  QString::fromUtf8("Attenzione: non è stato possibile scrivere il file delle impostazioni \"%1\".")
                      .arg(settingsFile()));
      return;
    }
  }
  accept();
}

}  // namespace carvetra
