// The smallest Qt Widgets program that shows a window: what start-up is compared with.
// Like startup_timer it ends as soon as its window is shown.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Carvetra"));
  window.show();
  QTimer::singleShot(0, &app, [] { std::_Exit(0); });
  return app.exec();
}
