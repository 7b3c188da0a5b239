// Writes a generated archive: genarchive veicoli|deleghe|certificati COUNT FILE [SEED]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generator.h"

int main(int argc, char** argv) {
  using carvetra::bench::Archive;
  if (argc < 4) {
    std::fprintf(stderr, "uso: %s veicoli|deleghe|certificati NUMERO FILE [SEME]\n", argv[0]);
    return 2;
  }
  const std::string kind = argv[1];
  const Archive archive = kind == "deleghe" ? Archive::Deleghe : kind == "certificati" ? Archive::Certificati
                                                                                        : Archive::Veicoli;
  const long long count = std::atoll(argv[2]);
  const unsigned long long seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  return carvetra::bench::writeArchive(argv[3], archive, count, seed) ? 0 : 1;
}
