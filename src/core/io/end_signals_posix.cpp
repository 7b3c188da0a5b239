/*
 * Turns SIGTERM and SIGHUP into a flag and a byte written to a pipe; the windows' thread watches
 * and drains the pipe, and other threads check the flag.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "core/io/end_signals.h"

namespace carvetra::io {

namespace {

std::atomic<bool> ended{false};
int notifyFd = -1;

// Only what a signal handler may do: an atomic store and a write to a pipe.
extern "C" void onEndSignal(int) {
  const int saved = errno;
  ended.store(true);
  const char byte = 'e';
  [[maybe_unused]] const auto written = ::write(notifyFd, &byte, 1);
  // errno is restored so the interrupted code never sees the write's result.
  errno = saved;
}

int readFd = -1;

}  // namespace

int catchEndSignals() {
  if (readFd >= 0) return readFd;
  int fds[2];
  // Non-blocking, so a full pipe never stalls the handler and draining stops once it is empty.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  readFd = fds[0];
  notifyFd = fds[1];
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
  return readFd;
}

void acknowledgeEndSignals() {
  char bytes[16];
  while (readFd >= 0 && ::read(readFd, bytes, sizeof bytes) > 0) {
  }
}

bool endRequested() { return ended.load(); }

}  // namespace carvetra::io
