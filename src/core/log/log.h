#pragma once
// The causes behind the messages the user sees. Every message box names only the likely
// cause ("il sistema non permette di accedere all'archivio"); the real one (file,
// operation, system error) goes to Carvetra.log in the program folder and to standard
// error, one line each, so that support can read what happened.
#include <cstdint>
#include <string>
#include <string_view>

namespace carvetra {

inline constexpr std::string_view kLogFile = "Carvetra.log";
inline constexpr std::string_view kOldLogFile = "Carvetra.log.1";
// Past this size the log is renamed to Carvetra.log.1 (replacing the older one) before
// the next line, so the two together stay near two megabytes.
inline constexpr std::int64_t kLogLimit = 1 << 20;

// The program folder, with or without its trailing separator. Until it is set, lines go
// to standard error only.
void setLogFolder(const std::string& folder);

// Appends one line "yyyy-mm-dd hh:mm:ss <what>: <cause>" to the log. what says which
// action failed ("Salva scheda", "Esporta"), cause is the core's error text, which names
// the operation, the file and the system error. Control characters in either are
// written as their codes (see log_text.h), so no text can forge a line of the log.
// Logging never fails an action: a log that cannot be written is left alone.
void logFailure(std::string_view what, std::string_view cause);

}  // namespace carvetra
