#pragma once
// The program's three kinds of archive, each with its record table: the vehicles and
// the delegations, one file each, and the certificates, one file per year.
#include <string_view>

#include "core/archive/record.h"

namespace carvetra {

enum class Archive { Veicoli, Deleghe, Certificati };

constexpr const RecordLayout& layoutOf(Archive archive) {
  switch (archive) {
    case Archive::Veicoli: return veicoloLayout();
    case Archive::Deleghe: return delegaLayout();
    case Archive::Certificati: break;
  }
  return certificatoLayout();
}

// The archive's name as the windows show it in their hidden label lblMemory when one
// opens another for an archive.
constexpr std::string_view archiveName(Archive archive) {
  switch (archive) {
    case Archive::Veicoli: return "veicoli";
    case Archive::Deleghe: return "deleghe";
    case Archive::Certificati: break;
  }
  return "certificati";
}

}  // namespace carvetra
