/*
 * Builds the guide dialog from a title label, a read-only text area that takes all spare height,
 * and a close button that accepts the dialog. showTopic fills the label and the text from a
 * topic's title and text.
 */
#include "app/frmguida.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace carvetra {

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent) {
  setObjectName("frmGuida");
  setWindowTitle(QString::fromUtf8(" Guida all'utilizzo del software"));
  lblTitolo_ = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo_->setObjectName("lblTitolo");
  txtGuida_ = new QPlainTextEdit(this);
  txtGuida_->setObjectName("txtGuida");
  txtGuida_->setReadOnly(true);
  auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  chiudi->setObjectName("btnChiudi");
  connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitolo_);
  layout->addWidget(txtGuida_, 1);
  layout->addWidget(chiudi, 0, Qt::AlignRight);
  // A fixed 670 x 572 size keeps the user from resizing the dialog.
  setFixedSize(670, 572);
}

void TfrmGuida::showTopic(GuideTopic topic) {
  // The title is converted with its explicit length, since a string_view need not end with a null
  // character.
  lblTitolo_->setText(QString::fromUtf8(guideTitle(topic).data(), guideTitle(topic).size()));
  txtGuida_->setPlainText(QString::fromStdString(guideText(topic)));
}

}  // namespace carvetra
