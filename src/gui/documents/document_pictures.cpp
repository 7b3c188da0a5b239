/*
 * Paints the instruction picture of the print and preview windows on a white pixmap of
 * kInstructionWidth by kInstructionHeight. The matching icon sits at the left, with a bold
 * heading, a rule under it and a word-wrapped body to its right. wordsOf supplies the Italian
 * texts, and any value other than Stampa gets the preview texts and icon.
 */
#include "gui/documents/document_pictures.h"

#include <QFont>
#include <QPainter>

#include "gui/ui/pictures.h"

namespace carvetra {

namespace {

// Ink shared by the heading and its rule.
const QColor kInk(0x1F, 0x3A, 0x5F);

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
  // The 96-pixel icon spans from x 14 to 110 and from y 47 to 143.
  p.drawPixmap(QPointF(14, 47),
               picture(which == Instruction::Stampa ? QStringLiteral("stampa") : QStringLiteral("anteprima"), 96));

  const Words words = wordsOf(which);
  QFont heading("Verdana");
  heading.setPixelSize(17);
  heading.setBold(true);
  p.setFont(heading);
  p.setPen(kInk);
  // The text column starts at x 126, 16 pixels right of the icon, and is 262 wide, so it ends at
  // 388, 12 pixels inside the 400-pixel width.
  p.drawText(QRectF(126, 14, 262, 28), Qt::AlignLeft | Qt::AlignVCenter, words.heading);
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(126, 46), QPointF(388, 46));

  QFont body("Verdana");
  body.setPixelSize(12);
  p.setFont(body);
  p.setPen(QColor(0x20, 0x20, 0x20));
  // The body box runs from y 54 to 180, leaving 10 pixels at the foot of the 190-pixel picture.
  p.drawText(QRectF(126, 54, 262, 126), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words.body);
  return pm;
}

}  // namespace carvetra
