#include "core/settings/settings_file.h"

#include <charconv>

#include "core/archive/record.h"
#include "core/ini/ini.h"
#include "core/settings/settings_keys.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

// Only a file that is there and cannot be read (or is too large) has a cause to tell.
void loadSettings(IniFile& ini, const std::string& path, std::string* error) {
  std::string cause;
  if (!ini.load(path, &cause, kSettingsFileLimit) && error) *error = cause;
}

}  // namespace

std::optional<int> parseStart(std::string_view text) {
  std::string_view t = trimmed(text);
  if (t.empty()) return kFirstStart;
  if (t.front() == '+') t.remove_prefix(1);
  // Digits only, and few enough to be read without overflow: a hand-edited "Inizio"
  // near the 64-bit limit must not come back negative.
  if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  int value = 0;
  std::from_chars(t.data(), t.data() + t.size(), value);
  if (value < kFirstStart || value > kLastStart) return std::nullopt;
  return value;
}

Numbering readNumbering(const std::string& settingsPath, std::string* error) {
  IniFile ini;
  loadSettings(ini, settingsPath, error);
  return {parseStart(ini.value(kNumberingSection, kStartKey)), ini.value(kNumberingSection, kYearSuffixKey) == kSi};
}

bool storeNumbering(const std::string& settingsPath, int start, bool yearSuffix, std::string* error) {
  return updateIniFile(
      settingsPath,
      [&](IniFile& ini) {
        ini.setValue(kNumberingSection, kStartKey, std::to_string(start));
        ini.setValue(kNumberingSection, kYearSuffixKey, yearSuffix ? kSi : kNo);
      },
      error, kSettingsFileLimit);
}

RememberedDefaults readDefaults(const std::string& settingsPath, std::string* error) {
  IniFile ini;
  loadSettings(ini, settingsPath, error);
  RememberedDefaults values;
  for (const auto& key : kDefaultKeys) values.emplace(key.field.view(), ini.value(kDefaultsSection, key.key));
  return values;
}

bool storeDefaults(const std::string& settingsPath, const RememberedDefaults& values, std::string* error) {
  return updateIniFile(
      settingsPath,
      [&](IniFile& ini) {
        for (const auto& key : kDefaultKeys)
          if (const auto it = values.find(key.field.view()); it != values.end())
            ini.setValue(kDefaultsSection, key.key, trim(it->second));
      },
      error, kSettingsFileLimit);
}

}  // namespace carvetra
