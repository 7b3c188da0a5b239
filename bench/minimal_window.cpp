// The smallest Qt Widgets program that shows a window: what start-up is compared with.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Carvetra"));
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
