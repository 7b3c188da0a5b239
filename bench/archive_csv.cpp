// Writes an archive as CSV on standard output, one column per field named after it, in
// UTF-8 with every value trimmed: how bench/compare loads the same cards into SQLite.
//   archive_csv veicoli|deleghe|certificati ARCHIVE
#include <cstdio>
#include <string>
#include <string_view>

#include "core/archive/archive_file.h"
#include "core/text/text.h"
#include "generator.h"

namespace {

using namespace carvetra;

void appendQuoted(std::string& out, std::string_view value) {
  out += '"';
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

int main(int argc, char** argv) {
  const auto archive = argc == 3 ? bench::archiveNamed(argv[1]) : std::nullopt;
  if (!archive) {
    std::fprintf(stderr, "uso: %s veicoli|deleghe|certificati ARCHIVIO\n", argv[0]);
    return 2;
  }
  const RecordLayout& layout = layoutOf(*archive);
  std::string line;
  for (int f = 0; f < layout.fieldCount(); ++f) {
    if (f) line += ',';
    appendQuoted(line, layout.field(f).name);
  }
  std::printf("%s\n", line.c_str());
  std::string error;
  const bool ok = scanArchive(
      argv[2], layout.size(),
      [&](const std::uint8_t* record, std::int64_t) {
        line.clear();
        for (int f = 0; f < layout.fieldCount(); ++f) {
          if (f) line += ',';
          appendQuoted(line, fromCp1252(trimmed(slotBytes(layout, record, f))));
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
        return true;
      },
      &error);
  if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
  return ok ? 0 : 1;
}
