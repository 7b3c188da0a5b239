// The window tests run headless on real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

namespace {

// The offscreen platform complains about window hints it cannot honour; that is noise here.
QtMessageHandler defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  // A window that asks for a picture the resource lacks fails the test that built it.
  if (message.startsWith(QLatin1String("Carvetra: no picture"))) ADD_FAILURE() << message.toStdString();
  defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultHandler = qInstallMessageHandler(quietHandler);
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
