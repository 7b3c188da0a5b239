#pragma once
// The program's three kinds of archive, each with its record table: the vehicles and
// the delegations, one file each, and the certificates, one file per year.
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

}  // namespace carvetra
