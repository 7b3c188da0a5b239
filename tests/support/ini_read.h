#pragma once
// Reading back what the program stored in a settings file.
#include <string>
#include <string_view>

#include "core/ini/ini.h"

namespace carvetra::test {

// The value of one key as the program reads it.
inline std::string iniRead(const std::string& path, std::string_view section, std::string_view key) {
  IniFile ini;
  ini.load(path);
  return ini.value(section, key);
}

}  // namespace carvetra::test
