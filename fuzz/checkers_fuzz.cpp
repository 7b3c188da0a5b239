// Arbitrary field texts through the four checks: each gives one of its outcomes and a
// message, whatever was typed or pasted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/checkers/carta.h"
#include "core/checkers/codice_fiscale.h"
#include "core/checkers/iban.h"
#include "core/checkers/partita_iva.h"
#include "core/text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace carvetra;
  // Fields hold UTF-8 in the program; go through the code page as a pasted text would.
  const std::string text = fromCp1252(std::string(reinterpret_cast<const char*>(data), size));
  for (const CheckResult& r : {checkCodiceFiscale(text), checkPartitaIva(text), checkIban(text), checkCarta(text)}) {
    if (r.message.empty()) __builtin_trap();
  }
  return 0;
}
