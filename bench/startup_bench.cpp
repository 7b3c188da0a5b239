// The program's start-up as the user meets it, timed from process start to the login
// window on screen: Italian translations, the login window made, the delegation and
// vehicle archives created when missing, the login window shown. The data folder is the
// first argument.
// The process ends as soon as the window is shown: taking the windows down again is no
// part of starting, and bench/compare times the whole process.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "gui/app/application.h"
#include "gui/app/startup.h"
#include "gui/ui/platform.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  if (argc > 1) carvetra::setDataFolder(std::string(argv[1]));
  carvetra::installItalian(app);
  carvetra::ProgramWindows windows;
  windows.login()->show();
  QTimer::singleShot(0, &app, [&] {
    const auto shown = std::chrono::steady_clock::now();
    std::printf("login window shown after %.1f ms\n",
                std::chrono::duration<double, std::milli>(shown - start).count());
    std::fflush(stdout);
    std::_Exit(0);
  });
  return app.exec();
}
