/*
 * Starts the Qt application with Italian as the default locale and, when Qt's own Italian
 * translations load, installs them before running the event loop. The translator is a local that
 * outlives exec(), so it stays installed for the whole run.
 */
#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace carvetra {

int runApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  QTranslator qtItalian;
  if (qtItalian.load(QLocale(QLocale::Italian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtItalian);
  return app.exec();
}

}  // namespace carvetra
