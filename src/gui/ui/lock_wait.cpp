#include "gui/ui/lock_wait.h"

#include <QApplication>
#include <QCursor>
#include <QThread>

#include "core/io/file.h"

namespace carvetra {

void showLockWait(bool waiting) {
  if (!qApp || QThread::currentThread() != qApp->thread()) return;
  if (waiting) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The thread goes on waiting: the cursor has to reach the screen now.
    QGuiApplication::sync();
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void showLockWaitsWithTheBusyCursor() { io::setLockWaitNotice(showLockWait); }

}  // namespace carvetra
