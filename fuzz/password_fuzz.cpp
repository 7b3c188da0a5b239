// Arbitrary password file values: unscrambling never fails on hexadecimal text and
// scrambling what it gives returns the same digits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/app/crypt.h"
#include "core/text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carvetra;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto plain = unscramblePassword(text)) {
    const std::string hex = scramblePassword(*plain);
    if (hex.size() != (text.size() / 2) * 2) __builtin_trap();
    if (asciiUpper(text.substr(0, hex.size())) != hex) __builtin_trap();
  }
  if (unscramblePassword(scramblePassword(text)) != text) __builtin_trap();
  (void)normalisedPassword(text);
  return 0;
}
