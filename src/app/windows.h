#pragma once
// The long-lived windows find each other among the application's top-level windows:
// each exists once, created at start-up without a parent.
#include <QApplication>
#include <QWidget>

namespace carvetra {

template <class T>
T* findWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && !t->parentWidget()) return t;
  return nullptr;
}

// Shows one of the large windows maximised and gives it the keyboard.
inline void bringUp(QWidget* window) {
  window->showMaximized();
  window->raise();
  window->activateWindow();
}

// Creates a window for one modal use, owned by the window that opens it, lets setup
// prepare it, shows it and destroys it when it closes.
template <class T, class Setup>
void runModal(QWidget* owner, Setup&& setup) {
  auto* dialog = new T(owner);
  setup(*dialog);
  dialog->exec();
  delete dialog;
}

template <class T>
void runModal(QWidget* owner) {
  runModal<T>(owner, [](T&) {});
}

}  // namespace carvetra
