/*
 * Name-keyed registry of window makers: sharedWindow returns a parentless top-level widget of that
 * object name if one exists, otherwise it calls the maker, so a window destroyed later is made
 * again.
 */
#include "gui/ui/windows.h"

#include <QHash>

namespace carvetra {

namespace {

QHash<QString, std::function<QWidget*()>>& makers() {
  static QHash<QString, std::function<QWidget*()>> registered;
  return registered;
}

QWidget* existingWindow(const char* objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget() && w->objectName() == QLatin1String(objectName)) return w;
  return nullptr;
}

}  // namespace

void registerWindow(const char* objectName, std::function<QWidget*()> make) {
  // insert replaces an earlier maker of the same name.
  makers().insert(QString::fromLatin1(objectName), std::move(make));
}

void clearWindowMakers() { makers().clear(); }

QWidget* sharedWindow(const char* objectName) {
  if (QWidget* w = existingWindow(objectName)) return w;
  const auto it = makers().constFind(QString::fromLatin1(objectName));
  return it == makers().cend() ? nullptr : (*it)();
}

}  // namespace carvetra
