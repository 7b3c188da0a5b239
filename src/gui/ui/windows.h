#pragma once
// The long-lived windows (login, password change, launcher, year window and the three
// editors) each exist once, created by the shell without a parent. A window reaches a
// long-lived window of a layer above its own only by name, through sharedWindow, never
// by including it: the editors show the launcher, the searches hand cards to the editors.
#include <QApplication>
#include <QWidget>
#include <functional>

namespace carvetra {

namespace window_name {
inline constexpr char kPassword[] = "frmPassword";
inline constexpr char kCambiaPassword[] = "frmCambiaPassword";
inline constexpr char kAvvio[] = "frmAvvio";
inline constexpr char kMenuCertificati[] = "frmMenuCertificati";
inline constexpr char kVeicoli[] = "frmVeicoli";
inline constexpr char kDeleghe[] = "frmDeleghe";
inline constexpr char kCertificati[] = "frmCertificati";
}  // namespace window_name

// The shell says how to make a long-lived window; it is made the first time it is asked
// for and lives until the shell ends.
void registerWindow(const char* objectName, std::function<QWidget*()> make);
// Forgets every maker (the shell ends, or a test starts the program afresh).
void clearWindowMakers();

// The long-lived window of that name, made now when it does not exist yet; nullptr when
// nothing of that name exists or is registered.
QWidget* sharedWindow(const char* objectName);

// The long-lived window of class T, which names itself with T::kObjectName.
template <class T>
T* findWindow() {
  return qobject_cast<T*>(sharedWindow(T::kObjectName));
}

// Shows one of the large windows maximised and gives it the keyboard.
inline void bringUp(QWidget* window) {
  if (!window) return;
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
