#include "gui/ui/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "core/io/file.h"
#include "core/log/log.h"

namespace carvetra {

namespace {

std::optional<std::string>& folderOverride() {
  static std::optional<std::string> folder;
  return folder;
}

// The folder of the running executable as the system names it: as bytes, whatever
// their encoding, and never the current folder or "/" in its place.
std::string executableFolder() {
  const std::string path = io::executablePath();
  std::string folder = io::folderOf(path);
  if (path.empty() || folder == ".") return {};
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The length of the UTF-8 sequence that starts at bytes[i], or 0 when none does.
std::size_t utf8Length(const std::string& bytes, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(i);
  std::size_t n = 0;
  char32_t min = 0;
  if (lead < 0x80) return code = lead, 1;
  if ((lead & 0xE0) == 0xC0)
    n = 2, min = 0x80, code = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    n = 3, min = 0x800, code = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    n = 4, min = 0x10000, code = lead & 0x07;
  else
    return 0;
  if (i + n > bytes.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

PlatformHooks& platformHooks() {
  static PlatformHooks hooks;
  return hooks;
}

const std::string& programFolder() {
  if (folderOverride()) return *folderOverride();
  static const std::string folder = executableFolder();
  return folder;
}

QString dataFolder() { return pathText(programFolder()); }

std::string dataPath(const QString& fileName) { return programFolder() + pathBytes(fileName); }

std::string dataPath(std::string_view fileName) { return programFolder() + std::string(fileName); }

void setDataFolder(const std::string& folder) {
  if (folder.empty())
    folderOverride().reset();
  else
    folderOverride() = withSeparator(folder);
  setLogFolder(programFolder());
}

void setDataFolder(const QString& folder) { setDataFolder(pathBytes(folder)); }

QString pathText(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t code = 0;
    const std::size_t n = utf8Length(bytes, i, code);
    if (n == 0) {
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    text += QString::fromUcs4(&code, 1);
    i += n;
  }
  return text;
}

std::string pathBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (unit >= 0xDC80 && unit <= 0xDCFF) {
      bytes += static_cast<char>(unit - 0xDC00);
      continue;
    }
    qsizetype n = 1;
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) n = 2;
    bytes += text.mid(i, n).toStdString();
    i += n - 1;
  }
  return bytes;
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

namespace {

const char* const kFileNotOpened =
    "Attenzione: non è stato possibile aprire il file %1.\r\n\r\n"
    "Verificare che sul computer sia installato un programma in grado di aprirlo.";
const char* const kLinkNotOpened = "Attenzione: non è stato possibile aprire il collegamento %1.";

// Tells the user, over the window they work in, that the desktop could not open the
// target, and leaves the cause in the log.
void reportNotOpened(const QString& target, bool isLink, const std::string& cause) {
  logFailure(isLink ? "Apri collegamento" : "Apri file", cause);
  showMessage(QApplication::activeWindow(), MsgKind::Warning,
              QString::fromUtf8(isLink ? kLinkNotOpened : kFileNotOpened).arg(target), QMessageBox::Ok);
}

#ifndef _WIN32
// Runs the desktop's opener, which says by its exit status whether a program took the
// target (3: none for that kind). It is not waited for: it may stay until the program it
// started ends, and it outlives this program.
void runOpener(const QString& opener, const QString& argument, const QString& target, bool isLink) {
  auto* process = new QProcess;
  const std::string what = "xdg-open " + argument.toStdString();
  QObject::connect(
      process, &QProcess::finished, process, [process, target, isLink, what](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status == QProcess::NormalExit && code == 0) return;
        reportNotOpened(target, isLink,
                        what + ": exit status " + std::to_string(code) + (code == 3 ? " (no program for it)" : ""));
      });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, target, isLink, what](QProcess::ProcessError e) {
                     if (e != QProcess::FailedToStart) return;
                     process->deleteLater();
                     reportNotOpened(target, isLink, what + ": could not be started");
                   });
  process->start(opener, {argument});
}
#endif

}  // namespace

void openWithShell(const QString& command) {
  QString target = command;
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"')) target = target.mid(1, target.size() - 2);
  if (platformHooks().open) {
    platformHooks().open(target);
    return;
  }
  const bool isLink = target.startsWith("mailto:", Qt::CaseInsensitive) || target.contains("://");
  // A missing file is known before any desktop is asked.
  if (!isLink && io::examineFollowing(pathBytes(target)).kind == io::Kind::Missing)
    return reportNotOpened(target, false, "open " + pathBytes(target) + ": no such file");
#ifdef _WIN32
  // A mailto: link is handed over as written: its subject and body are not encoded.
  // Windows names its files in UTF-16, drive letters, backslashes and shares included.
  const QUrl url = isLink ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(QDir::fromNativeSeparators(target));
#else
  // A mailto: link is handed over as written: its subject and body are not encoded. A
  // local path goes as its bytes, so a folder whose name is not UTF-8 is still found.
  const QByteArray fileUrl = "file://" + QByteArray::fromStdString(pathBytes(target)).toPercentEncoding("/");
  // The desktop's opener says by its exit status whether a program took the target.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!opener.isEmpty()) return runOpener(opener, isLink ? target : QString::fromLatin1(fileUrl), target, isLink);
  const QUrl url = isLink ? QUrl(target, QUrl::TolerantMode) : QUrl::fromEncoded(fileUrl);
#endif
  if (!QDesktopServices::openUrl(url))
    reportNotOpened(target, isLink, "the desktop opens nothing for " + url.toString().toStdString());
}

void endProgram() {
  if (platformHooks().end) {
    platformHooks().end();
    return;
  }
  QCoreApplication::quit();
}

}  // namespace carvetra
