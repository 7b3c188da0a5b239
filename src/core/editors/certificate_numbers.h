#pragma once
// Certificate numbers: what New proposes, and the rule that no two certificates of a
// year's archive share a number, which the law requires.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/archive/card_save.h"
#include "core/settings/settings_file.h"

namespace carvetra {

// Shown when Save finds the number on screen (%1) held by another certificate; %2 is the
// number given to the certificate instead.
inline constexpr std::string_view kNumberHeld =
    "Attenzione: il numero %1 è già stato assegnato a un altro certificato di questo archivio.\r\n\r\n"
    "Al certificato corrente è stato assegnato il numero %2: controllarlo e salvare di nuovo.";

// The number New proposes: the start plus the certificates already in the year's archive,
// followed by "/yyyy" when the year suffix is chosen. Nothing when the start is unusable.
std::optional<std::string> proposeCertificateNumber(const Numbering& numbering, std::int64_t count, int currentYear);

// The same, skipping every number in held (trimmed, Windows-1252, as stored).
std::optional<std::string> nextFreeCertificateNumber(const Numbering& numbering, std::int64_t count, int currentYear,
                                                     const std::unordered_set<std::string>& held);

// The cause logged when the start in the settings file at settingsPath is unusable.
std::string unusableStartCause(const std::string& settingsPath);

// The save check that keeps numbers unique: it refuses the certificate when another
// card of the archive (ownIndex aside) holds its number, trimmed and exactly. It then
// leaves in proposal the number New would propose now, skipping the numbers held,
// from the numbering in the settings file and the current year; an unusable start leaves
// proposal empty.
SaveCheck uniqueCertificateNumber(const Record& certificate, std::optional<std::int64_t> ownIndex,
                                  std::string settingsPath, int currentYear, std::string& proposal);

}  // namespace carvetra
