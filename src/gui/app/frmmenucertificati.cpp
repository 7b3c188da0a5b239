/*
 * Full-screen year chooser for the certificate archives: the user types a four-digit year and
 * opens it, or leaves. Opening checks the year, points the certificate editor at that year's
 * archive file, retitles the editor and then closes. closeEvent then brings up the editor or the
 * launcher, following toEditor_, which each show resets. lblMemory_ mirrors the same choice in its
 * hidden text, "avvio" or "certificati".
 */
#include "gui/app/frmmenucertificati.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/archive/certificate_archive.h"
#include "gui/app/frmavvio.h"
#include "gui/editors/frmcertificati.h"
#include "gui/help/frmguida.h"
#include "gui/ui/look.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/windows.h"

namespace carvetra {

TfrmMenuCertificati::TfrmMenuCertificati(QWidget* parent) : FullScreenWindow(QColor(0x42, 0x7A, 0xA8), parent) {
  setObjectName(kObjectName);
  setWindowTitle(QStringLiteral(" Carvetra - Certificati di Rottamazione"));
  // A window for one choice: its title bar offers only the close button, which leads
  // back to the launcher as its exit button does.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QWidget* p = panel();

  auto* logo = new QLabel(p);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(420, 90));
  logo->move(288, 30);
  auto* tile = new QLabel(p);
  tile->setObjectName("imgCertificati");
  tile->setPixmap(applicationTile(Archive::Certificati));
  tile->move(120, 190);

  auto* title = new QLabel(QStringLiteral("Archivio Certificati di Rottamazione:"), p);
  title->setObjectName("lblTitolo");
  title->setFont(fontOf(QStringLiteral("Verdana"), 16, true));
  title->setGeometry(450, 200, 500, 32);

  const QFont bold = fontOf(QStringLiteral("Verdana"), 14, true);
  auto* caption = new QLabel(QStringLiteral("Anno:"), p);
  caption->setObjectName("lblAnno");
  caption->setFont(bold);
  caption->setGeometry(450, 260, 80, 36);
  txtAnnoPreventivi_ = new QLineEdit(p);
  txtAnnoPreventivi_->setObjectName("txtAnnoPreventivi");
  txtAnnoPreventivi_->setFont(bold);
  // Four characters at most. The event filter drops the keys rejectedByDigitFilter refuses, and
  // the year is still checked when Apri is pressed.
  txtAnnoPreventivi_->setMaxLength(4);
  txtAnnoPreventivi_->setAlignment(Qt::AlignCenter);
  txtAnnoPreventivi_->setGeometry(540, 258, 110, 40);
  btnApriPreventivi_ = new QPushButton(QStringLiteral("Apri"), p);
  btnApriPreventivi_->setObjectName("btnApriPreventivi");
  btnApriPreventivi_->setGeometry(670, 258, 110, 40);

  auto* sentence = new QLabel(QString::fromUtf8("In questo ambiente è possibile emettere e archiviare i Certificati "
                                                "di Rottamazione da rilasciare ai propri clienti."),
                              p);
  sentence->setObjectName("lblDescrizione");
  sentence->setWordWrap(true);
  sentence->setFont(fontOf(QStringLiteral("Verdana"), 11));
  sentence->setGeometry(450, 330, 480, 80);

  auto* imgGuida = new ImageButton("imgGuida", picture(QStringLiteral("guida"), 48), p);
  auto* imgEsci = new ImageButton("imgEsci", picture(QStringLiteral("chiudi"), 48), p);
  imgGuida->move(20, 20);
  imgEsci->move(927, 20);
  lblMemory_ = hiddenLabel("lblMemory", QStringLiteral("avvio"), p);

  txtAnnoPreventivi_->installEventFilter(this);
  connect(btnApriPreventivi_, &QPushButton::clicked, this, &TfrmMenuCertificati::btnApriPreventiviClick);
  connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
  connect(imgGuida, &QToolButton::clicked, this,
          [this] { runModal<TfrmGuida>(this, [](TfrmGuida& g) { g.showTopic(GuideTopic::Certificati); }); });
}

// Every show starts afresh: the current year is proposed, and the next close returns to the
// launcher unless a year is opened.
void TfrmMenuCertificati::showEvent(QShowEvent* event) {
  FullScreenWindow::showEvent(event);
  txtAnnoPreventivi_->setText(QDate::currentDate().toString("yyyy"));
  toEditor_ = false;
  lblMemory_->setText(QStringLiteral("avvio"));
  txtAnnoPreventivi_->setFocus();
}

// Only key presses in the year field are handled here. Enter moves focus to Apri rather than
// opening, and any other key is swallowed only when rejectedByDigitFilter says so.
bool TfrmMenuCertificati::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtAnnoPreventivi_ || event->type() != QEvent::KeyPress)
    return FullScreenWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    btnApriPreventivi_->setFocus();
    return true;
  }
  return rejectedByDigitFilter(*key);
}

// The text must pass isCertificateYear before any file path is built. A bad year leaves the window
// open, with focus back on the field.
void TfrmMenuCertificati::btnApriPreventiviClick() {
  const std::string year = txtAnnoPreventivi_->text().toStdString();
  if (!isCertificateYear(year)) {
    showMessage(this, MsgKind::Warning,
                QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    txtAnnoPreventivi_->setFocus();
    return;
  }
  auto* editor = findWindow<TfrmCertificati>();
  editor->setArchivePath(pathText(dataPath(certificateArchiveName(year))));
  editor->setWindowTitle(QStringLiteral(" Carvetra - Certificati di Rottamazione anno ") + qstr(year));
  // toEditor_ must be set before close(), since closeEvent reads it to pick the next window.
  toEditor_ = true;
  lblMemory_->setText(QStringLiteral("certificati"));
  close();
}

// Any close, whether from Apri, the exit image or the title bar, leads somewhere: to the editor
// after a year was opened, otherwise to the launcher.
void TfrmMenuCertificati::closeEvent(QCloseEvent* event) {
  FullScreenWindow::closeEvent(event);
  if (toEditor_)
    bringUp(findWindow<TfrmCertificati>());
  else
    bringUp(findWindow<TfrmAvvio>());
}

}  // namespace carvetra
