#pragma once
// The frame the four check windows share: a logo, a line of instructions with a picture
// of what is checked, one field in
// a large fixed-pitch font with "Controlla" beside it and "Chiudi" below. What differs
// is data: names, texts, the field's limit, which keys it takes, how typing is tidied
// and which check judges it.
#include <QDialog>
#include <string_view>

#include "core/checkers/check_result.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

class QLineEdit;
class QPushButton;

namespace carvetra {

class CheckerWindow : public QDialog {
  Q_OBJECT
 public:
  // Puts the caller's text into the field as it is, even when it is longer than the
  // field's limit, so that the check sees what the caller shows; it is tidied only
  // once the user types.
  void setFieldText(const QString& text);
  QLineEdit* field() const { return field_; }

 protected:
  enum class Keys { Any, DigitsOnly };
  enum class Tidy { Never, OnTyping, OnTypingAndKeyRelease };
  struct Design {
    const char* formName;
    const char* caption;  // UTF-8
    const char* prompt;   // UTF-8
    const char* fieldName;
    int maxLength;
    Keys keys;
    Tidy tidy;
    CheckResult (*check)(std::string_view fieldText);
    const char* picture;  // what is checked, beside the instructions, from the picture resource
  };
  CheckerWindow(const Design& design, QWidget* parent);

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnControllaClick();
  void tidyField();
  void fitLimit();
  bool keyPress(const QKeyEvent& key);

  Design design_;
  QLineEdit* field_;
  QPushButton* btnControlla_;
};

// Opens the check window T for an editor's field: a new window owned by the editor,
// shown modally with the field's trimmed text and destroyed when it closes.
template <class T>
void openCheck(QWidget* owner, const QString& fieldText) {
  const QString value = trimmedText(fieldText);
  runModal<T>(owner, [&](T& window) { window.setFieldText(value); });
}

}  // namespace carvetra
