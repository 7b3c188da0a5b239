// The program's start-up as the user meets it, timed from process start to the login
// window on screen: Italian translations, the login window made, the delegation and
// vehicle archives created when missing, the login window shown. The data folder is the
// first argument.
// The process ends as soon as the window is shown: taking the windows down again is no
// part of starting, and bench/compare times the whole process.
//
// A second argument starts the day's copy of the data as the program does:
//   copia         the copy runs while the login window comes up (and is cut short by
//                 the end of the process, as a user closing the program would)
//   copia-intera  the program stays until the copy is over, and reports how long it
//                 took and the longest pause of the windows' thread meanwhile
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "gui/app/application.h"
#include "gui/app/daily_copy_run.h"
#include "gui/app/startup.h"
#include "gui/ui/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  QApplication app(argc, argv);
  if (argc > 1) carvetra::setDataFolder(std::string(argv[1]));
  const std::string copy = argc > 2 ? argv[2] : "";
  carvetra::installItalian(app);
  carvetra::ProgramWindows windows;
  windows.login()->show();
  std::unique_ptr<carvetra::DailyCopyRun> dailyCopy;
  if (!copy.empty()) dailyCopy = std::make_unique<carvetra::DailyCopyRun>(windows.login());
  QTimer::singleShot(0, &app, [&] {
    std::printf("login window shown after %.1f ms\n", millisecondsSince(start));
    std::fflush(stdout);
    if (copy != "copia-intera") std::_Exit(0);
  });
  if (copy == "copia-intera") {
    // A tick every 10 ms: the longest gap between two is the longest the windows would
    // not have answered the user.
    auto* ticks = new QTimer(&app);
    auto last = Clock::now();
    double longest = 0;
    QObject::connect(ticks, &QTimer::timeout, [&] {
      longest = std::max(longest, millisecondsSince(last));
      last = Clock::now();
    });
    ticks->start(10);
    QObject::connect(dailyCopy.get(), &carvetra::DailyCopyRun::finished, [&] {
      std::printf("daily copy over after %.1f ms; longest pause of the windows' thread %.1f ms\n",
                  millisecondsSince(start), longest);
      std::fflush(stdout);
      std::_Exit(0);
    });
  }
  return app.exec();
}
