#pragma once
// The windows' link to the world outside: the program's folder, message boxes, the
// shell's open operation and the end of the program. Tests redirect each of these.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace carvetra {

// The folder of the executable with its trailing separator, as the system names it:
// bytes, which need not be UTF-8 (a Windows share may present "caff\xE8"). The one place
// that knows it; empty when it cannot be found, and then the program does not start.
const std::string& programFolder();
// The same as text, for the shell and the screen (pathText).
QString dataFolder();
// The path of a file in that folder, in the form the core takes.
std::string dataPath(const QString& fileName);
std::string dataPath(std::string_view fileName);
// Tests point the program at a temporary folder (given as text or as bytes).
void setDataFolder(const QString& folder);
void setDataFolder(const std::string& folder);

// A path as the system names it, as text and back without losing a byte: a byte that is
// not part of UTF-8 travels as one of the code points U+DC80 to U+DCFF, which no file
// name holds otherwise.
QString pathText(const std::string& bytes);
std::string pathBytes(const QString& text);

enum class MsgKind { Plain, Warning, Critical, Information, Question };

// Shows a modal message box of the kind: plain ones with OK, warnings, errors and
// information with OK and Cancel, questions with Yes and No, unless other buttons are
// given. Returns the button pressed.
QMessageBox::StandardButton showMessage(QWidget* parent, MsgKind kind, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::NoButton);
inline bool askYesNo(QWidget* parent, const QString& text) {
  return showMessage(parent, MsgKind::Question, text) == QMessageBox::Yes;
}

// Hands a file path, web address or "mailto:" link to the desktop; surrounding double
// quotes are removed first. What the desktop cannot open (a missing file, no program for
// that kind of file or address) is said to the user in a warning over the active window
// and its cause logged; the desktop's opener tells by its exit status, so the warning
// may come a moment later.
void openWithShell(const QString& command);

// Ends the program.
void endProgram();

// What tests see instead of the real thing.
struct ShownMessage {
  MsgKind kind;
  QString text;
  QMessageBox::StandardButtons buttons = QMessageBox::NoButton;  // the buttons the box has
};
struct PlatformHooks {
  // When set, message boxes are recorded here and answered with the next answer
  // (Yes for questions, OK otherwise when none is queued) instead of being shown.
  std::function<QMessageBox::StandardButton(const ShownMessage&)> message;
  std::function<void(const QString&)> open;
  std::function<void()> end;
};
PlatformHooks& platformHooks();

}  // namespace carvetra
