#pragma once
// Windows under test: a temporary program folder, message boxes recorded and answered
// instead of shown, the shell and the end of the program observed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/platform.h"
#include "app/startup.h"
#include "support/temp_dir.h"

namespace carvetra::test {

class GuiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setDataFolder(QString::fromStdString(dir.path()));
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
  void TearDown() override {
    windows.clear();
    platformHooks() = {};
    setDataFolder(QString());
  }

  void startProgram() { windows = createWindows(); }

  // The only message shown since the last call, and forget it.
  ShownMessage takeMessage() {
    EXPECT_EQ(messages.size(), 1u);
    ShownMessage m = messages.empty() ? ShownMessage{MsgKind::Plain, QString()} : messages.back();
    messages.clear();
    return m;
  }

  template <class T = QWidget>
  static T* child(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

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

  static void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
  }

  TempDir dir;
  std::vector<std::unique_ptr<QWidget>> windows;
  std::vector<ShownMessage> messages;
  std::deque<QMessageBox::StandardButton> answers;
  std::vector<QString> opened;
  int ended = 0;
};

}  // namespace carvetra::test
