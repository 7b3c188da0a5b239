/*
 * Keeps line edits to Windows-1252 and reapplies typing transforms, moving the cursor only by what
 * was removed before it.
 */
#include "gui/ui/text_input.h"

#include <QLineEdit>
#include <algorithm>

#include "core/text/text.h"

namespace carvetra {

// Never rejects: it drops what cannot be held and answers Acceptable; pos becomes the count of
// kept characters before it, so "aXb" with the cursor at 3 and X dropped gives "ab" with the
// cursor at 2.
QValidator::State Cp1252Validator::validate(QString& input, int& pos) const {
  QString kept;
  kept.reserve(input.size());
  int keptBeforeCursor = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    // Each half of a pair of surrogates is a character of no code page.
    const QChar c = input[i];
    if (c.isSurrogate() || !holdsInCp1252(c.unicode())) continue;
    kept += c;
    if (i < pos) ++keptBeforeCursor;
  }
  if (kept.size() != input.size()) {
    input = kept;
    pos = keptBeforeCursor;
  }
  return Acceptable;
}

void acceptOnlyCp1252(QLineEdit* field) { field->setValidator(new Cp1252Validator(field)); }

void retype(QLineEdit* field, Transform transform) {
  const QString text = field->text();
  const QString result = QString::fromStdString(typedText(text.toStdString(), transform));
  if (result == text) return;
  qsizetype lead = 0;
  while (lead < text.size() && text[lead].unicode() <= 32) ++lead;
  const qsizetype cursor = std::clamp<qsizetype>(field->cursorPosition() - lead, 0, result.size());
  field->setText(result);
  field->setCursorPosition(static_cast<int>(cursor));
}

}  // namespace carvetra
