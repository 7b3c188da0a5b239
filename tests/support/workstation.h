#pragma once
// Another workstation on the same folder: a child process that runs one piece of work,
// so that its open files and locks are as separate from the test's as another
// machine's would be. On Windows, where a lock belongs to the handle that took it and
// every piece of work opens its own, a thread of the test is as separate as that.
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace carvetra::test {

#ifdef _WIN32
class Workstation {
 public:
  explicit Workstation(const std::function<int()>& work) {
    std::promise<void> started;
    std::future<void> running = started.get_future();
    thread_ = std::thread([this, work, &started] {
      started.set_value();
      code_ = work();
      finished_ = true;
    });
    running.wait();
  }
  ~Workstation() { wait(); }
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;

  bool stillWaiting() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return !finished_;
  }
  int wait() {
    if (thread_.joinable()) thread_.join();
    return code_;
  }

 private:
  std::thread thread_;
  std::atomic<bool> finished_{false};
  int code_ = -1;
};
#else

class Workstation {
 public:
  // Runs work in a child process; work returns the child's exit code (0 for success).
  // The child reports that it has started before it runs work, so a test can tell a
  // child that waits on a lock from one that has not begun yet.
  explicit Workstation(const std::function<int()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // The test's open files stay the test's: a lock the test releases by closing its
      // file must not live on in a copy held here.
      ::close_range(3, static_cast<unsigned>(fds[1]) - 1, 0);
      ::close_range(static_cast<unsigned>(fds[1]) + 1, ~0U, 0);
      const char started = 's';
      [[maybe_unused]] const auto written = ::write(fds[1], &started, 1);
      ::close(fds[1]);
      ::_exit(work());
    }
    ::close(fds[1]);
    char started = 0;
    [[maybe_unused]] const auto got = ::read(fds[0], &started, 1);
    ::close(fds[0]);
  }
  ~Workstation() {
    if (pid_ > 0 && !done_) wait();
  }
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;

  // True while the child is still at its work a moment after it started: it is waiting
  // for something (a lock) the test holds.
  bool stillWaiting() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
    done_ = true;
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }

  // The child process, to send it a signal.
  pid_t pid() const { return pid_; }

  // The child's exit code once it has finished; -1 when it did not exit normally.
  int wait() {
    if (!done_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      done_ = true;
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return code_;
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
  int code_ = -1;
};
#endif

}  // namespace carvetra::test
