// A search as the search windows run it, from the command line, for timing whole
// processes against other tools (bench/compare):
//   search_cli veicoli|deleghe|certificati ARCHIVE [Campo=testo ...]
// Each filter names one of the window's filter fields; the text is UTF-8, as typed. The
// same filter and scan as the window build the result lines; the number of cards
// listed is printed.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/search/kinds.h"
#include "core/search/match.h"
#include "core/search/result_line.h"
#include "core/text/text.h"
#include "generator.h"

namespace {

using namespace carvetra;

const SearchKind& searchKindOf(Archive archive) {
  switch (archive) {
    case Archive::Veicoli: return trovaVeicoli();
    case Archive::Deleghe: return trovaDeleghe();
    case Archive::Certificati: break;
  }
  return trovaCertificati();
}

// The filter of the window on the field of that name.
const FilterDef* filterNamed(const SearchKind& kind, std::string_view field) {
  for (const FilterDef& f : kind.filters)
    if (f.field.view() == field) return &f;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const auto archive = argc >= 3 ? bench::archiveNamed(argv[1]) : std::nullopt;
  if (!archive) {
    std::fprintf(stderr, "uso: %s veicoli|deleghe|certificati ARCHIVIO [Campo=testo ...]\n", argv[0]);
    return 2;
  }
  const SearchKind& kind = searchKindOf(*archive);
  CardFilter filter(layoutOf(kind.archive));
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto eq = arg.find('=');
    const FilterDef* named = eq == std::string_view::npos ? nullptr : filterNamed(kind, arg.substr(0, eq));
    if (!named) {
      std::fprintf(stderr, "filtro non valido: %s\n", argv[i]);
      return 2;
    }
    filter.add(named->field, arg.substr(eq + 1));
  }
  const auto accept = [&filter](const std::uint8_t* record) { return filter.accepts(record); };
  ResultList results;
  std::string error;
  if (!collectLines(argv[2], kind.line, accept, results, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%zu\n", results.size());
  return 0;
}
