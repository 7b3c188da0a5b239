#pragma once
// Windows under test: message boxes and the shell are recorded instead of shown.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "app/platform.h"

namespace carvetra::test {

class RecordingHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    platformHooks().message = [this](const ShownMessage& m) {
      messages.push_back(m);
      return m.kind == MsgKind::Question ? QMessageBox::Yes : QMessageBox::Ok;
    };
    platformHooks().open = [this](const QString& target) { opened.push_back(target); };
  }
  void TearDown() override { platformHooks() = {}; }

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

  // Shows the window and gives it the keyboard, as a user's click would.
  static void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  std::vector<ShownMessage> messages;
  std::vector<QString> opened;
};

}  // namespace carvetra::test
