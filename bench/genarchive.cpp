// Writes generated archives:
//   genarchive veicoli|deleghe|certificati COUNT FILE [SEED]   one archive
//   genarchive tutti COUNT FOLDER [SEED]                        a data folder with all three
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generator.h"

int main(int argc, char** argv) {
  namespace bench = carvetra::bench;
  if (argc < 4) {
    std::fprintf(stderr,
                 "uso: %s veicoli|deleghe|certificati NUMERO FILE [SEME]\n"
                 "     %s tutti NUMERO CARTELLA [SEME]\n",
                 argv[0], argv[0]);
    return 2;
  }
  const std::string kind = argv[1];
  const long long count = std::atoll(argv[2]);
  const unsigned long long seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  if (kind == "tutti") return bench::writeDataFolder(argv[3], count, seed) ? 0 : 1;
  const auto archive = bench::archiveNamed(kind);
  if (!archive) {
    std::fprintf(stderr, "archivio sconosciuto: %s\n", argv[1]);
    return 2;
  }
  return bench::writeArchive(argv[3], *archive, count, seed) ? 0 : 1;
}
