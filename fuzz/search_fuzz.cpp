// Arbitrary bytes as cards and filters: the result lines of every format and the match
// rule never read outside a record, and a card always matches a filter cut from its
// own field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/archive/record.h"
#include "core/search/match.h"
#include "core/search/result_line.h"
#include "core/text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carvetra;
  if (size < 2) return 0;
  for (LineFormat format :
       {LineFormat::Veicolo, LineFormat::VeicoloQuestioni, LineFormat::Delega, LineFormat::Certificato}) {
    const RecordLayout& layout = lineLayout(format);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(layout.size()), 0);
    std::memcpy(record.data(), data + 2, std::min(size - 2, record.size()));
    std::string line;
    appendResultLine(format, record.data(), line);
    (void)fromCp1252(line);

    // A filter taken from the card's own field, two bytes long at most, finds the card.
    const int field = data[0] % layout.fieldCount();
    const std::string_view stored = slotBytes(layout, record.data(), field);
    const std::string_view piece = stored.substr(0, data[1] % 3);
    CardFilter filter(layout);
    filter.add(field, fromCp1252(piece));
    if (filter.required() > 0 && !filter.accepts(record.data())) __builtin_trap();
  }
  return 0;
}
