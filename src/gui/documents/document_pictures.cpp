#include "gui/documents/document_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace carvetra {

namespace {

const QColor kInk(0x1F, 0x3A, 0x5F);
const QColor kPaperLine(0x9A, 0xA8, 0xB8);

void drawSheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 2));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(QPen(kPaperLine, 2));
  for (int i = 1; i <= 5; ++i) {
    const qreal y = r.top() + i * r.height() / 7;
    p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - (i % 2 ? 8 : 20), y));
  }
}

void drawPrinter(QPainter& p, const QRectF& r) {
  drawSheet(p, QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.56, r.height() * 0.5));
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0x5D, 0x85, 0xA6));
  p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.38, r.width(), r.height() * 0.4), 6, 6);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.7, r.width() * 0.6, r.height() * 0.3));
  p.setBrush(QColor(0x7C, 0xD9, 0x5A));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(r.right() - 12, r.top() + r.height() * 0.48), 4, 4);
}

void drawMagnifiedSheet(QPainter& p, const QRectF& r) {
  drawSheet(p, QRectF(r.left(), r.top(), r.width() * 0.7, r.height()));
  const QPointF centre(r.left() + r.width() * 0.62, r.top() + r.height() * 0.55);
  const qreal radius = r.width() * 0.24;
  p.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), centre + QPointF(radius * 1.5, radius * 1.5));
  p.setPen(QPen(kInk, 4));
  p.setBrush(QColor(0xD6, 0xEA, 0xF8, 200));
  p.drawEllipse(centre, radius, radius);
}

struct Words {
  QString heading;
  QString body;
};

Words wordsOf(Instruction which) {
  if (which == Instruction::Stampa)
    return {QStringLiteral("Stampa scheda"),
            QString::fromUtf8("Questa operazione stampa la scheda corrente con i dati inseriti "
                              "dall'utente.\n\nPremere Stampa per avviare la stampa oppure Annulla per "
                              "annullare l'operazione.")};
  return {QStringLiteral("Anteprima di stampa"),
          QString::fromUtf8("Questa operazione mostra a video i dati che appariranno in stampa.\n\nFare clic "
                            "su Mostra anteprima per vedere il documento prima di stamparlo su carta.")};
}

}  // namespace

QPixmap instructionPicture(Instruction which) {
  QPixmap pm(kInstructionWidth, kInstructionHeight);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF icon(14, 40, 96, 110);
  if (which == Instruction::Stampa)
    drawPrinter(p, icon);
  else
    drawMagnifiedSheet(p, icon);

  const Words words = wordsOf(which);
  QFont heading("Verdana");
  heading.setPixelSize(17);
  heading.setBold(true);
  p.setFont(heading);
  p.setPen(kInk);
  p.drawText(QRectF(126, 14, 262, 28), Qt::AlignLeft | Qt::AlignVCenter, words.heading);
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(126, 46), QPointF(388, 46));

  QFont body("Verdana");
  body.setPixelSize(12);
  p.setFont(body);
  p.setPen(QColor(0x20, 0x20, 0x20));
  p.drawText(QRectF(126, 54, 262, 126), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words.body);
  return pm;
}

}  // namespace carvetra
