#include "gui/ui/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/log/log.h"

namespace carvetra {

namespace {

QString& folderOverride() {
  static QString folder;
  return folder;
}

}  // namespace

PlatformHooks& platformHooks() {
  static PlatformHooks hooks;
  return hooks;
}

QString dataFolder() {
  if (!folderOverride().isEmpty()) return folderOverride();
  QString dir = QCoreApplication::applicationDirPath();
  if (!dir.endsWith('/')) dir += '/';
  return dir;
}

std::string dataPath(const QString& fileName) { return (dataFolder() + fileName).toStdString(); }

std::string dataPath(std::string_view fileName) {
  return dataPath(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

void setDataFolder(const QString& folder) {
  QString dir = folder;
  if (!dir.isEmpty() && !dir.endsWith('/')) dir += '/';
  folderOverride() = dir;
  setLogFolder(dataFolder().toStdString());
}

QMessageBox::StandardButton showMessage(QWidget* parent, MsgKind kind, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
  if (platformHooks().message) {
    const QMessageBox::StandardButtons usual = kind == MsgKind::Plain      ? QMessageBox::Ok
                                               : kind == MsgKind::Question ? QMessageBox::Yes | QMessageBox::No
                                                                           : QMessageBox::Ok | QMessageBox::Cancel;
    return platformHooks().message({kind, text, buttons == QMessageBox::NoButton ? usual : buttons});
  }
  QMessageBox box(parent);
  box.setWindowTitle(QCoreApplication::applicationName());
  box.setText(text);
  switch (kind) {
    case MsgKind::Plain:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgKind::Warning:
      box.setIcon(QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgKind::Critical:
      box.setIcon(QMessageBox::Critical);
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgKind::Information:
      box.setIcon(QMessageBox::Information);
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgKind::Question:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
  }
  if (buttons != QMessageBox::NoButton) box.setStandardButtons(buttons);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void openWithShell(const QString& command) {
  QString target = command;
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"')) target = target.mid(1, target.size() - 2);
  if (platformHooks().open) {
    platformHooks().open(target);
    return;
  }
  const bool isLink = target.startsWith("mailto:", Qt::CaseInsensitive) || target.contains("://");
  // A mailto: link is handed over as written: its subject and body are not encoded.
  const QUrl url = isLink ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target);
  QDesktopServices::openUrl(url);
}

void endProgram() {
  if (platformHooks().end) {
    platformHooks().end();
    return;
  }
  QCoreApplication::quit();
}

}  // namespace carvetra
