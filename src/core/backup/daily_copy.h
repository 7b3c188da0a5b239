#pragma once
// The copy of the data the program keeps every day in Backup/yyyy-mm-dd/ inside the
// program folder: the archives, the settings and password files and the attachments.
// One deleted or damaged file would otherwise lose years of work.
//
// The copy is written into a temporary folder and takes the name of its day only when
// complete, so a dated folder always holds a whole copy, and its existing means the
// day is done. A copy cut short by a kill leaves the temporary folder behind; the next
// copy throws it away and starts again. On a shared folder one workstation makes the
// day's copy while holding the lock file of Backup/; another that finds it held leaves
// the work to it.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace carvetra {

inline constexpr std::string_view kBackupFolder = "Backup";
// The most recent daily copies kept; older dated folders are removed.
inline constexpr int kKeptDailyCopies = 14;

// The name of the day's folder, "yyyy-mm-dd".
std::string dailyCopyName(std::chrono::year_month_day day);

enum class CopyOutcome {
  Made,         // this call made the day's copy
  AlreadyMade,  // the folder of the day was there
  Elsewhere,    // another workstation or program is making it right now
  Stopped,      // asked to stop before the end: nothing of it is left
  Failed,       // the error says why; nothing of it is left
};

struct DailyCopyResult {
  CopyOutcome outcome = CopyOutcome::Failed;
  // Why it failed; after a copy made, what went wrong removing old copies, if anything.
  std::string error;
  // The newest dated folder of Backup/ dated after today (a clock that was once ahead,
  // or is now behind), whatever the outcome; such folders are neither counted among the
  // copies kept nor removed.
  std::optional<std::chrono::year_month_day> newestFutureCopy;
};

struct DailyCopyOptions {
  // Set from elsewhere to end the copy early (the program is closing).
  const std::atomic<bool>* stop = nullptr;
  // Called each time a file is complete in the temporary folder, with its name.
  std::function<void(std::string_view name)> fileDone;
};

// Makes the day's copy of the data in folder (the program folder, with or without its
// trailing separator), unless it is made already:
// - "Veicoli.pro", "Deleghe.pro" and every "yyyy.pra", with the cards they hold when
//   the copy of each starts, every part read under a shared lock on its cards, so that
//   it holds whole cards and a save elsewhere waits for one part at most;
// - "Carvetra.ini" and "unins000.dll";
// - the files of "Documenti_Allegati".
// A file with the same bytes as in the most recent earlier copy is a hard link to that
// copy's file; any other is copied (cloned where the file system can). Nothing in
// Backup/ shares its bytes with a live file, which other programs may change in place.
// Missing files are left out. Every file copied reaches the disk before the folder
// takes its date. Then only the 14 most recent dated folders up to today are kept, the
// day's own always among them; folders dated after today are left alone, and nothing
// else in Backup/ is touched.
DailyCopyResult makeDailyCopy(const std::string& folder, std::chrono::year_month_day today,
                              const DailyCopyOptions& options = {});

// Whether a failed copy is still to be shown to the user today: true the first time on
// a day, which is then remembered in the file at memory. A memory that cannot be read
// or written forgets, and the warning comes again rather than never.
bool firstWarningToday(const std::string& memory, std::chrono::year_month_day today);

}  // namespace carvetra
