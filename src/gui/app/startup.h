#pragma once
#include <QWidget>
#include <memory>
#include <vector>

namespace carvetra {

// The program's long-lived windows. Starting makes the login window, the main window,
// and creates the delegation and vehicle archives when they are missing; every other
// long-lived window (launcher, password change, year window, the three editors) is made
// the first time something asks for it by name. The windows opened for one use are
// made by the window that opens them and need no instance here.
class ProgramWindows {
 public:
  ProgramWindows();
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  QWidget* login() const { return made_.front().get(); }
  // The windows made so far, in the order they were made.
  const std::vector<std::unique_ptr<QWidget>>& made() const { return made_; }

 private:
  template <class T>
  void enroll();

  std::vector<std::unique_ptr<QWidget>> made_;
};

}  // namespace carvetra
