/*
 * The help window: a fixed-size dialog with the logo, a topic title, a read-only wrapping text box
 * and a link that opens the PDF guide in the data folder. showTopic fills the title and the text
 * from the guide as UTF-8, and showEvent centres the window on the screen each time it appears.
 */
#include "gui/help/frmguida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"

namespace carvetra {

namespace {

// The explicit length lets a string_view that is not null-terminated convert correctly.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent) {
  setObjectName("frmGuida");
  setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
  useDialogFrame(this);

  auto* logo = new QLabel(this);
  logo->setObjectName("imgLogo");
  logo->setPixmap(logoPicture(300, 70));
  logo->setAlignment(Qt::AlignCenter);
  lblTitolo_ = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo_->setObjectName("lblTitolo");
  lblTitolo_->setFont(fontOf(QStringLiteral("Arial"), 16, true));
  lblTitolo_->setWordWrap(true);

  txtGuida_ = new QPlainTextEdit(this);
  txtGuida_->setObjectName("txtGuida");
  txtGuida_->setReadOnly(true);
  txtGuida_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtGuida_->setFont(textFont());

  auto* imgPDF = new QLabel(this);
  imgPDF->setObjectName("imgPDF");
  imgPDF->setPixmap(picture(QStringLiteral("pdf"), 32));
  QLabel* lnkWeb = linkLabel("lnkWeb", QStringLiteral("Visualizza guida in formato PDF"), this);
  makeLink(lnkWeb, imgPDF, [this] { lnkWebClick(); });
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  btnChiudi->setObjectName("btnChiudi");
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(imgPDF);
  bottom->addWidget(lnkWeb);
  bottom->addStretch();
  bottom->addWidget(btnChiudi);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(10);
  layout->addWidget(logo);
  layout->addWidget(lblTitolo_);
  // Stretch factor 1 gives the text box all the height the other rows leave.
  layout->addWidget(txtGuida_, 1);
  layout->addLayout(bottom);
  // The layout fits its widgets inside this fixed 670 by 572 size.
  setFixedSize(670, 572);
}

void TfrmGuida::showTopic(GuideTopic topic) {
  lblTitolo_->setText(fromUtf8(guideTitle(topic)));
  // The text box makes a line of each line break: the topic's CR LF pairs become one.
  txtGuida_->setPlainText(fromUtf8(guideText(topic)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TfrmGuida::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred after the base showEvent, each time the window is shown.
  centreOnScreen(this);
}

// The guide lives beside the program; the quotes keep a folder with blanks in one piece.
void TfrmGuida::lnkWebClick() { openWithShell(QStringLiteral("\"%1Guida.pdf\"").arg(dataFolder())); }

}  // namespace carvetra
