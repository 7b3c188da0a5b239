#include "gui/app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>

#include "core/app/maker.h"
#include "core/io/end_signals.h"
#include "core/log/log.h"
#include "gui/app/daily_copy_run.h"
#include "gui/app/startup.h"
#include "gui/ui/lock_wait.h"
#include "gui/ui/platform.h"

namespace carvetra {

void installItalian(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  // Qt's own dialogs, buttons and calendar speak Italian too.
  // Qt's own folder where Qt is installed with the system (Linux); beside the program
  // where the program carries its Qt (Windows).
  auto* translator = new QTranslator(&app);
  const QLocale italian(QLocale::Italian, QLocale::Italy);
  if (translator->load(italian, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      translator->load(italian, "qtbase", "_", QCoreApplication::applicationDirPath()))
    app.installTranslator(translator);
}

void endOnSessionEnd(QObject* parent) {
  const int fd = io::catchEndSignals();
  if (fd < 0) {
    logFailure("Avvio", "the end of the session cannot be watched: it would end the program at once");
    return;
  }
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
    io::acknowledgeEndSignals();
    endProgram();
  });
}

int runApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QString::fromUtf8(kProductName));
  // The program ends through the launcher or the login window, never because every
  // window happens to be hidden for a moment.
  app.setQuitOnLastWindowClosed(false);
  installItalian(app);
  if (programFolder().empty()) {
    logFailure("Avvio", "the folder of the program cannot be found (/proc/self/exe cannot be read)");
    showMessage(nullptr, MsgKind::Critical,
                QString::fromUtf8("Attenzione: non \xC3\xA8 stato possibile individuare la cartella del programma, "
                                  "dove si trovano gli archivi. Il programma verr\xC3\xA0 chiuso."),
                QMessageBox::Ok);
    return 1;
  }
  setLogFolder(programFolder());
  endOnSessionEnd(&app);
  showLockWaitsWithTheBusyCursor();
  ProgramWindows windows;
  windows.login()->show();
  const DailyCopyRun dailyCopy(windows.login());
  return app.exec();
}

}  // namespace carvetra
