#include "gui/app/daily_copy_run.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "core/backup/private_files.h"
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

DailyCopyRun::DailyCopyRun(QWidget* window) : window_(window) { QTimer::singleShot(0, this, &DailyCopyRun::start); }

DailyCopyRun::~DailyCopyRun() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void DailyCopyRun::start() {
  const std::string folder = programFolder();
  const std::chrono::year_month_day day = today();
  thread_ = std::thread([this, folder, day] {
    io::lowerThreadPriority();
    // Before anything is copied: a live file that shares its bytes with a copy (moved
    // back from Backup/, say) becomes a file of its own, so that no save changes a copy.
    const PrivateFilesResult madePrivate = makeLiveFilesPrivate(folder);
    DailyCopyOptions options;
    options.stop = &stop_;
    const DailyCopyResult result = makeDailyCopy(folder, day, options);
    // Back on the windows' thread; dropped if this object is gone meanwhile.
    QMetaObject::invokeMethod(
        this, [this, madePrivate, result, day] { report(madePrivate, result, day); }, Qt::QueuedConnection);
  });
}

void DailyCopyRun::report(const PrivateFilesResult& madePrivate, const DailyCopyResult& result,
                          std::chrono::year_month_day day) {
  for (const std::string& made : madePrivate.made)
    logFailure("Avvio", made +
                            " shared its bytes with another file (a copy moved back, a link): it is now a file "
                            "of its own, and the other name keeps the old bytes");
  if (!madePrivate.error.empty()) logFailure("Avvio", madePrivate.error);
  if (!result.error.empty()) logFailure("Copia di sicurezza giornaliera", result.error);
  QString warning;
  if (result.newestFutureCopy) {
    const std::chrono::year_month_day future = *result.newestFutureCopy;
    const QString date = QDate(static_cast<int>(future.year()), static_cast<int>(static_cast<unsigned>(future.month())),
                               static_cast<int>(static_cast<unsigned>(future.day())))
                             .toString(QStringLiteral("dd/MM/yyyy"));
    logFailure("Copia di sicurezza giornaliera",
               "Backup holds copies dated after today, the newest of " + date.toStdString() +
                   ": they are neither counted among the copies kept nor removed; check the computer's date and time");
    warning = QString::fromUtf8(kFutureCopiesWarning).arg(date);
  } else if (result.outcome == CopyOutcome::Failed) {
    warning = QString::fromUtf8(kDailyCopyWarning);
  }
  if (!warning.isEmpty()) {
    const std::string memory = warningMemory();
    if (memory.empty() || firstWarningToday(memory, day)) {
      QWidget* over = QApplication::activeModalWidget();
      if (!over) over = QApplication::activeWindow();
      if (!over) over = window_;
      showMessage(over, MsgKind::Warning, warning, result.newestFutureCopy ? QMessageBox::Ok : QMessageBox::NoButton);
    }
  }
  emit finished();
}

}  // namespace carvetra
