#pragma once
// Windows under test: message boxes recorded and answered instead of shown, the shell
// and the end of the program observed; GuiFixture adds a temporary program folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <deque>
#include <memory>
#include <vector>

#include "gui/app/startup.h"
#include "gui/ui/platform.h"
#include "support/temp_dir.h"

namespace carvetra::test {

class RecordingHooks : public ::testing::Test {
 public:
  // The control of that name on the window itself, not on a dialog the window owns:
  // a search window owned by the delegation editor has a txtData of its own too.
  template <class T = QWidget>
  static T* child(QWidget* window, const QString& name) {
    for (T* control : window->findChildren<T*>(name))
      if (control->window() == window->window()) return control;
    ADD_FAILURE() << "no control " << name.toStdString() << " on " << window->objectName().toStdString();
    return nullptr;
  }

 protected:
  void SetUp() override {
    // Away from every window: a window shown under the pointer an earlier test left
    // behind would take it as the user's mouse.
    QCursor::setPos(-1000, -1000);
    auto& hooks = platformHooks();
    hooks.message = [this](const ShownMessage& m) {
      messages.push_back(m);
      if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
      }
      return m.kind == MsgKind::Question ? QMessageBox::Yes : QMessageBox::Ok;
    };
    hooks.open = [this](const QString& target) { opened.push_back(target); };
    hooks.end = [this] { ++ended; };
  }
  void TearDown() override { platformHooks() = {}; }

  // The only message shown since the last call, and forget it.
  ShownMessage takeMessage() {
    EXPECT_EQ(messages.size(), 1u);
    ShownMessage m = messages.empty() ? ShownMessage{MsgKind::Plain, QString()} : messages.back();
    messages.clear();
    return m;
  }

  // Shows the window and gives it the keyboard, as a user's click would.
  static void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  std::vector<ShownMessage> messages;
  // Answers to the next questions, in order; once used up, Yes and OK.
  std::deque<QMessageBox::StandardButton> answers;
  std::vector<QString> opened;
  int ended = 0;
};

class GuiFixture : public RecordingHooks {
 protected:
  void SetUp() override {
    RecordingHooks::SetUp();
    setDataFolder(QString::fromStdString(dir.path()));
  }
  void TearDown() override {
    program.reset();
    setDataFolder(QString());
    RecordingHooks::TearDown();
  }

  // Starts the program as main does, without the message loop: the login window and the
  // archives now, every other long-lived window when something first asks for it.
  void startProgram() { program = std::make_unique<ProgramWindows>(); }

  // Types text as key presses; letters outside ASCII arrive as the key events a
  // keyboard layout would send for them.
  static void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClicks(widget, QString(c));
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &press);
      QApplication::sendEvent(widget, &release);
    }
  }

  // Pastes text into the field with the keyboard, as Ctrl+V does.
  static void paste(QWidget* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keySequence(field, QKeySequence::Paste);
  }

  TempDir dir;
  std::unique_ptr<ProgramWindows> program;
};

}  // namespace carvetra::test
