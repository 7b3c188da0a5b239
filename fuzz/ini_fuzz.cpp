// Arbitrary settings files: parsing, writing a value and reading it back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ini/ini.h"
#include "core/text/text.h"

// Parses arbitrary bytes, writes two values into them, then requires a fresh parse of the written
// bytes to give both back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carvetra;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini;
  ini.parse(bytes);
  (void)ini.value("Certificati", "Impresa");
  ini.setValue("Numerazione Certificati", "Inizio", "42");
  ini.setValue("Certificati", "Luogo", "Forl\xC3\xAC");
  IniFile again;
  again.parse(ini.bytes());
  // Asked with different letter case, the value must still be found, so section and key names must
  // match without regard to case.
  if (again.value("numerazione certificati", "INIZIO") != "42") __builtin_trap();
  if (again.value("Certificati", "Luogo") != "Forl\xC3\xAC") __builtin_trap();
  return 0;
}
