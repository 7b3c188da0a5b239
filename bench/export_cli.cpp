// The spreadsheet export as the export windows run it, from the command line, for
// timing whole processes against other tools (bench/compare):
//   export_cli veicoli|deleghe|certificati ARCHIVE OUT.xls
// The archive is read into the same table the window previews, then written out.
#include <cstdio>
#include <string>

#include "core/search/export_document.h"
#include "generator.h"

namespace {

using namespace carvetra;

const ExportKind& exportKindOf(Archive archive) {
  switch (archive) {
    case Archive::Veicoli: return expVeicoli();
    case Archive::Deleghe: return expDeleghe();
    case Archive::Certificati: break;
  }
  return expCertificati();
}

}  // namespace

int main(int argc, char** argv) {
  const auto archive = argc == 4 ? bench::archiveNamed(argv[1]) : std::nullopt;
  if (!archive) {
    std::fprintf(stderr, "uso: %s veicoli|deleghe|certificati ARCHIVIO FILE.xls\n", argv[0]);
    return 2;
  }
  ExportTable table(exportKindOf(*archive));
  std::string error;
  if (!table.load(argv[2], &error) || !writeExport(argv[3], table, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
