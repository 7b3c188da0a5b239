#pragma once
// Cards and small archives for the search, list and export tests.
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/record.h"
#include "support/temp_dir.h"

namespace carvetra::test {

// A field and the text it is given.
struct Value {
  FieldName field;
  std::string_view text;
};
using Values = std::initializer_list<Value>;

// A card with the given fields (UTF-8), stored as the editors store them.
inline Record card(const RecordLayout& layout, Values values) {
  Record r(layout);
  for (const auto& [field, value] : values) r.setText(field, value);
  return r;
}

// Puts bytes into a slot exactly as given, untrimmed, as another program might have.
inline void setRawSlot(Record& r, FieldName field, std::string_view bytes) {
  const int i = r.layout().indexOf(field);
  if (bytes.size() > static_cast<std::size_t>(r.layout().field(i).capacity))
    throw std::invalid_argument("longer than the slot");
  std::uint8_t* slot = r.data() + r.layout().offset(i);
  slot[0] = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(slot + 1, bytes.data(), bytes.size());
}

inline void writeArchive(const std::string& path, const std::vector<Record>& cards) {
  std::string bytes;
  for (const Record& r : cards) bytes.append(reinterpret_cast<const char*>(r.data()), r.layout().size());
  writeBytes(path, bytes);
}

// Two vehicle cards whose export is tests/fixtures/search/Veicoli_e_Proprietari.xls:
// accented letters, characters that must be escaped, a code with leading zeros, a value
// stored with blanks around it, empty cells and fields that are not exported.
inline std::vector<Record> exportSampleCards() {
  Record first = card(veicoloLayout(), {{"Classe", "Autovettura"},
                                        {"Marca", "Fiat"},
                                        {"Modello", "Panda 4x4"},
                                        {"Targa", "AB123CD"},
                                        {"Imm", "2004"},
                                        {"Parti", "Paraurti posteriore"},
                                        {"Proprietario", "Niccol\xC3\xB2 Rossi"},
                                        {"DataNascPro", "01/01/1970"},
                                        {"CodFiscPro", "RSSNCC70A01H501X"},
                                        {"ComuneResPro", "Citt\xC3\xA0 di Castello"},
                                        {"ProvResPro", "PG"},
                                        {"ViaPro", "Via Roma 1"},
                                        {"TipoDocPro", "Carta d'identit\xC3\xA0"},
                                        {"NumDocPro", "AX1234567"},
                                        {"EnteRilPro", "Comune di Perugia"},
                                        {"TelCasa", "075 123456"},
                                        {"TelCel", "333 1234567"},
                                        {"Preferenziale", "333 1234567"},
                                        {"Email", "n.rossi@example.it"},
                                        {"Iban", "IT60X0542811101000000123456"},
                                        {"Intestatario", "Niccol\xC3\xB2 Rossi"},
                                        {"Banca", "Banca di Perugia"},
                                        {"Carta", "4111111111111111"},
                                        {"ScadeCarta", "12/27"},
                                        {"Note", "R&D <b>nuovo</b> a>b"},
                                        {"Ricontatta", kSi},
                                        {"File01", "libretto.pdf"}});
  setRawSlot(first, "Telaio", "  ZFA14100000123 \t");
  Record second = card(veicoloLayout(), {{"Marca", "Lancia"},
                                         {"Modello", "Ypsilon"},
                                         {"Targa", "CD456EF"},
                                         {"Proprietario", "Bianchi S.r.l."},
                                         {"CodFiscPro", "00743110157"},
                                         {"Note", "</table>"},
                                         {"Questioni", "Richiamare luned\xC3\xAC"},
                                         {"Ricontatta", kNo}});
  return {first, second};
}

}  // namespace carvetra::test
