#pragma once
// The settings the program keeps in Carvetra.ini, typed: how certificates are numbered,
// and what the delegation and certificate editors remember between uses. Each store is
// one locked read-modify-write of the file that changes only its own keys, so two
// workstations storing different settings at once both keep theirs.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace carvetra {

// The number of a year's first certificate lies in this range: what the numbering
// window's five-digit field can hold, without 0.
inline constexpr int kFirstStart = 1;
inline constexpr int kLastStart = 99999;

// Carvetra.ini holds a few dozen short lines. A larger file is treated as one that
// cannot be read: its values read empty, and it is never rewritten, so that whatever
// it is stays as it was.
inline constexpr std::size_t kSettingsFileLimit = 1024 * 1024;

struct Numbering {
  // Nothing when "Inizio" holds anything but a whole number from 1 to 99999; a
  // missing or empty one is 1.
  std::optional<int> start = kFirstStart;
  // "/yyyy" follows the number: "Indicazione Anno Solare" is exactly "Sì".
  bool yearSuffix = false;
};

// The start as "Inizio" holds it, by the rule of Numbering::start.
std::optional<int> parseStart(std::string_view text);

// A file that cannot be read reads as an empty one; why, in error.
Numbering readNumbering(const std::string& settingsPath, std::string* error = nullptr);
bool storeNumbering(const std::string& settingsPath, int start, bool yearSuffix, std::string* error = nullptr);

// The remembered data by record field name ("Impresa", "DataNascCon", ...: the fields of
// kDefaultKeys).
using RememberedDefaults = std::map<std::string, std::string, std::less<>>;

// Every remembered field; a missing key, section or file reads empty.
RememberedDefaults readDefaults(const std::string& settingsPath, std::string* error = nullptr);
// Stores each given field, trimmed, under its key, in the order of kDefaultKeys; the
// keys of fields not given are left as they are (the certificate editor has no place
// of signature).
bool storeDefaults(const std::string& settingsPath, const RememberedDefaults& values, std::string* error = nullptr);

}  // namespace carvetra
