#pragma once
// What the text fields of the windows let in and how typing is tidied.
#include <QValidator>

#include "core/archive/record.h"

class QLineEdit;

namespace carvetra {

// Lets into a field only the characters the archives can hold (Windows-1252): others
// are dropped whether typed, pasted or set, and the rest of the text goes in.
class Cp1252Validator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Puts a Cp1252Validator on the field.
void acceptOnlyCp1252(QLineEdit* field);

// Applies a typing transform to what the field holds, keeping the cursor where the
// user types: only the blanks cut from the front move it. Call it on textEdited, so
// that a text set by the program is shown as it is.
void retype(QLineEdit* field, Transform transform);

}  // namespace carvetra
