// Puts the password file with the delivered password beside the program, unless one is
// already there: the user's own password survives every rebuild.
#include <cstdio>
#include <string>

#include "core/app/crypt.h"
#include "core/ini/ini.h"
#include "core/io/file.h"
#include "core/settings/settings_keys.h"

int main(int argc, char** argv) {
  using namespace carvetra;
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s CARTELLA\n", argv[0]);
    return 2;
  }
  const std::string path = std::string(argv[1]) + "/" + std::string(kPasswordFile);
  if (io::examineFollowing(path).kind != io::Kind::Missing) return 0;
  std::string error;
  const std::string value = scramblePassword(normalisedPassword(kDefaultPassword));
  if (!iniWrite(path, kPasswordSection, kPasswordKey, value, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
