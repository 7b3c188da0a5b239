#include "gui/app/daily_copy_run.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "core/log/log.h"
#include "gui/ui/platform.h"

namespace carvetra {

namespace {

QString& memoryFolderOverride() {
  static QString folder;
  return folder;
}

// One memory per program folder: two installations warn each of their own failures.
// Empty when there is nowhere of the user's own to keep it: without an absolute HOME
// the system would name a folder under the root or the working folder, which are
// nobody's, and the warning is then shown at every failure instead.
std::string warningMemory() {
  QString folder = memoryFolderOverride();
  if (folder.isEmpty()) {
    if (!QDir::isAbsolutePath(qEnvironmentVariable("HOME"))) return {};
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!QDir::isAbsolutePath(folder)) return {};
  }
  QDir().mkpath(folder);
  const QByteArray key = QCryptographicHash::hash(dataFolder().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return (folder + "/avviso-copia-" + QString::fromLatin1(key)).toStdString();
}

std::chrono::year_month_day today() {
  const QDate now = QDate::currentDate();
  return {std::chrono::year{now.year()}, std::chrono::month{static_cast<unsigned>(now.month())},
          std::chrono::day{static_cast<unsigned>(now.day())}};
}

}  // namespace

void setWarningMemoryFolder(const QString& folder) { memoryFolderOverride() = folder; }

DailyCopyRun::DailyCopyRun(QWidget* window) : window_(window) {
  QTimer::singleShot(0, this, &DailyCopyRun::start);
}

DailyCopyRun::~DailyCopyRun() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void DailyCopyRun::start() {
  const std::string folder = programFolder();
  const std::chrono::year_month_day day = today();
  thread_ = std::thread([this, folder, day] {
    lowerThreadPriority();
    DailyCopyOptions options;
    options.stop = &stop_;
    const DailyCopyResult result = makeDailyCopy(folder, day, options);
    // Back on the windows' thread; dropped if this object is gone meanwhile.
    QMetaObject::invokeMethod(this, [this, result, day] { report(result, day); }, Qt::QueuedConnection);
  });
}

void DailyCopyRun::report(const DailyCopyResult& result, std::chrono::year_month_day day) {
  if (!result.error.empty()) logFailure("Copia di sicurezza giornaliera", result.error);
  const std::string memory = warningMemory();
  if (result.outcome == CopyOutcome::Failed && (memory.empty() || firstWarningToday(memory, day))) {
    QWidget* over = QApplication::activeModalWidget();
    if (!over) over = QApplication::activeWindow();
    if (!over) over = window_;
    showMessage(over, MsgKind::Warning, QString::fromUtf8(kDailyCopyWarning));
  }
  emit finished();
}

}  // namespace carvetra
