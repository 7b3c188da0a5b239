#include "gui/app/daily_copy_run.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "core/io/file.h"
#include "core/log/log.h"
#include "gui/ui/platform.h"

namespace carvetra {

namespace {

QString& memoryFolderOverride() {
  static QString folder;
  return folder;
}

// One memory per program folder: two installations warn each of their own failures.
std::string warningMemory() {
  QString folder = memoryFolderOverride();
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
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
    io::lowerThreadPriority();
    DailyCopyOptions options;
    options.stop = &stop_;
    const DailyCopyResult result = makeDailyCopy(folder, day, options);
    // Back on the windows' thread; dropped if this object is gone meanwhile.
    QMetaObject::invokeMethod(this, [this, result, day] { report(result, day); }, Qt::QueuedConnection);
  });
}

void DailyCopyRun::report(const DailyCopyResult& result, std::chrono::year_month_day day) {
  if (!result.error.empty()) logFailure("Copia di sicurezza giornaliera", result.error);
  if (result.outcome == CopyOutcome::Failed && firstWarningToday(warningMemory(), day)) {
    QWidget* over = QApplication::activeModalWidget();
    if (!over) over = QApplication::activeWindow();
    if (!over) over = window_;
    showMessage(over, MsgKind::Warning, QString::fromUtf8(kDailyCopyWarning));
  }
  emit finished();
}

}  // namespace carvetra
