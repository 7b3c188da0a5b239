// Arbitrary bytes read as cards of each archive: no slot may read outside its record,
// and what a card shows must store back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/archive/record.h"
#include "core/text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carvetra;
  for (const RecordLayout* layout : {&veicoloLayout(), &delegaLayout(), &certificatoLayout()}) {
    Record card(*layout);
    std::memcpy(card.data(), data, std::min<std::size_t>(size, static_cast<std::size_t>(layout->size())));
    for (int f = 0; f < layout->fieldCount(); ++f) {
      const std::string shown = card.text(f);
      Record copy(*layout);
      copy.setText(f, shown);
      if (copy.text(f) != shown) __builtin_trap();
      if (static_cast<int>(copy.raw(f).size()) > layout->field(f).capacity) __builtin_trap();
    }
  }
  // Every Windows-1252 text survives UTF-8 and back.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (toCp1252(fromCp1252(bytes)) != bytes) __builtin_trap();
  return 0;
}
