#pragma once
// The day's copy of the data (core/backup/daily_copy.h), made on a thread of its own
// while the user logs in and works: the windows never wait for it. A failure is
// written to the log and shown once that day; it never stops the program.
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <thread>

#include "core/backup/daily_copy.h"
#include "core/backup/private_files.h"

class QWidget;

namespace carvetra {

inline constexpr char kDailyCopyWarning[] =
    "Attenzione: non è stato possibile eseguire la copia di sicurezza giornaliera dei dati.";

// Shown instead of the warning above, once a day, while Backup/ holds copies dated after
// today: %1 is the newest such day, dd/mm/yyyy.
inline constexpr char kFutureCopiesWarning[] =
    "Attenzione: nella cartella Backup ci sono copie con una data successiva a oggi (%1).\r\n\r\n"
    "Controllare la data e l'ora del computer.";

class DailyCopyRun : public QObject {
  Q_OBJECT
 public:
  // Starts the copy of the program folder once the windows' thread is free to go on,
  // that is after the window shown before it (the login window) is up. A failure is
  // shown over the window active then, or over window.
  explicit DailyCopyRun(QWidget* window);
  // A copy still running is asked to stop, and discards what it had done.
  ~DailyCopyRun() override;
  DailyCopyRun(const DailyCopyRun&) = delete;
  DailyCopyRun& operator=(const DailyCopyRun&) = delete;

 signals:
  // On the windows' thread, once the copy is over and any warning closed.
  void finished();

 private:
  void start();
  void report(const PrivateFilesResult& madePrivate, const DailyCopyResult& result, std::chrono::year_month_day today);

  QPointer<QWidget> window_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The folder where the program remembers the day it last showed the warning: the
// user's own, as the program folder may be the read-only one. Tests name another.
void setWarningMemoryFolder(const QString& folder);

}  // namespace carvetra
