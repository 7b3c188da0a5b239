/*
 * Reads and writes the scrambled password kept under one key of an ini file. Reading loads the
 * file within kPasswordFileLimit, unscrambles the value and trims it. Writing scrambles the
 * already normalised text and updates that single key.
 */
#include "core/app/password_file.h"

#include "core/app/crypt.h"
#include "core/ini/ini.h"
#include "core/settings/settings_keys.h"
#include "core/text/text.h"

namespace carvetra {

std::optional<std::string> readStoredPassword(const std::string& path, std::string* error) {
  IniFile ini;
  if (!ini.load(path, error, kPasswordFileLimit)) return std::nullopt;
  // The value is pure hexadecimal: its UTF-8 and single-byte forms are the same.
  const auto plain = unscramblePassword(ini.value(kPasswordSection, kPasswordKey));
  if (!plain) {
    if (error) *error = "unscramble the password in " + path + ": the stored value is not hexadecimal";
    return std::nullopt;
  }
  // Blanks at the ends of the unscrambled text never reach the comparison.
  return trim(*plain);
}

bool writeStoredPassword(const std::string& path, const std::string& normalised, std::string* error) {
  // The caller must pass text already normalised; this function only scrambles it.
  const std::string value = trim(scramblePassword(normalised));
  return updateIniFile(
      path, [&](IniFile& ini) { ini.setValue(kPasswordSection, kPasswordKey, value); }, error, kPasswordFileLimit);
}

}  // namespace carvetra
