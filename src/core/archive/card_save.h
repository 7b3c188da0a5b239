#pragma once
// Saving a card from an editor when other workstations may be saving too: an update
// that finds the card changed since it was loaded stops before writing, so the user can
// decide; a check (such as a certificate number that must stay unique) runs under the
// append lock with the file as it is at that moment, and the card is written under the
// same lock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/archive/archive_file.h"
#include "core/archive/record.h"

namespace carvetra {

struct SaveOutcome {
  enum Kind {
    Saved,    // written at index
    Changed,  // the stored card differs from the one loaded: nothing written
    Refused,  // the check refused the card: nothing written
    Failed,   // the file could not be used: nothing written, the cause in the error
  } kind = Failed;
  std::int64_t index = -1;
};

// What a check says of the card about to be written.
enum class CheckVerdict { Pass, Refuse, Fail };
// Runs with the append lock held, before anything is written: the open file (to read
// the other cards) and its number of cards. Fail means the file could not be read; the
// cause is then the file's error.
using SaveCheck = std::function<CheckVerdict(ArchiveFile& file, std::int64_t count)>;

// Writes card at index (updating the stored card), or appends it when index is empty or
// equals the number of cards (a card cut off the file meanwhile is appended at the end,
// never written over one that another workstation has just added). With loaded set, an
// update first re-reads the stored card under its lock and stops with Changed when its
// fields differ from loaded. check, when set, runs before the write.
SaveOutcome saveCard(const std::string& path, const Record& card, std::optional<std::int64_t> index,
                     const Record* loaded = nullptr, const SaveCheck& check = {}, std::string* error = nullptr);

// True when every field of the two cards holds the same text; the meaningless bytes
// after a slot's text do not count.
bool sameCard(const Record& a, const Record& b);

}  // namespace carvetra
