/*
 * Checks the fixed byte layouts of the three card records and the text rules of Record. Each slot
 * is a length byte at its offset followed by capacity bytes, so the next slot starts at offset + 1
 * + capacity. The table kLayouts pins every slot of veicolo, delega and certificato in field
 * order. The other tests write through setText, then read back through data, raw and text,
 * covering flags, trimming, cutting to capacity, damaged length bytes, lookups by name and the
 * typing transforms.
 */
#include "core/archive/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace carvetra {
namespace {

// One expected slot: offset is where its length byte sits, and capacity is the number of text
// bytes after it, so Classe at 0 with capacity 30 puts Marca at 31.
struct Slot {
  const char* name;
  int offset;
  int capacity;
};
// A layout accessor with its slots listed in field index order; the test compares them position by
// position, so this order must match the layout's.
struct LayoutCase {
  const RecordLayout& (*layout)();
  std::vector<Slot> slots;
};

// Every slot of the three records as the documented layouts place them.
const LayoutCase kLayouts[] = {
    {&veicoloLayout,
     {{"Classe", 0, 30},           {"Marca", 31, 50},         {"Modello", 82, 50},      {"Targa", 133, 20},
      {"Telaio", 154, 50},         {"Imm", 205, 4},           {"Parti", 210, 250},      {"Proprietario", 461, 120},
      {"DataNascPro", 582, 10},    {"LuogoNascPro", 593, 50}, {"ProvNascPro", 644, 2},  {"CodFiscPro", 647, 16},
      {"ComuneResPro", 664, 50},   {"ProvResPro", 715, 2},    {"CapResPro", 718, 5},    {"ViaPro", 724, 120},
      {"TipoDocPro", 845, 50},     {"NumDocPro", 896, 30},    {"EnteRilPro", 927, 50},  {"DataRilPro", 978, 10},
      {"DataScaPro", 989, 10},     {"TelCasa", 1000, 30},     {"TelUff", 1031, 30},     {"TelCel", 1062, 30},
      {"Preferenziale", 1093, 30}, {"Email", 1124, 50},       {"Iban", 1175, 27},       {"Intestatario", 1203, 50},
      {"Banca", 1254, 50},         {"Carta", 1305, 30},       {"ScadeCarta", 1336, 30}, {"Note", 1367, 250},
      {"Questioni", 1618, 250},    {"Ricontatta", 1869, 2},   {"File01", 1872, 250},    {"File02", 2123, 250},
      {"File03", 2374, 250},       {"Desc01", 2625, 250},     {"Desc02", 2876, 250},    {"Desc03", 3127, 250}}},
    {&delegaLayout,
     {{"Luogo", 0, 50},
      {"Data", 51, 10},
      {"Classe", 62, 30},
      {"Marca", 93, 50},
      {"Modello", 144, 50},
      {"Targa", 195, 20},
      {"Telaio", 216, 50},
      {"Imm", 267, 4},
      {"Parti", 272, 250},
      {"Consegnatario", 523, 120},
      {"DataNascCon", 644, 10},
      {"LuogoNascCon", 655, 50},
      {"ProvNascCon", 706, 2},
      {"CodFiscCon", 709, 16},
      {"ComuneResCon", 726, 50},
      {"ProvResCon", 777, 2},
      {"CapResCon", 780, 5},
      {"ViaCon", 786, 120},
      {"TipoDocCon", 907, 50},
      {"NumDocCon", 958, 30},
      {"EnteRilCon", 989, 50},
      {"DataRilCon", 1040, 10},
      {"DataScaCon", 1051, 10},
      {"Proprietario", 1062, 120},
      {"DataNascPro", 1183, 10},
      {"LuogoNascPro", 1194, 50},
      {"ProvNascPro", 1245, 2},
      {"CodFiscPro", 1248, 16},
      {"ComuneResPro", 1265, 50},
      {"ProvResPro", 1316, 2},
      {"CapResPro", 1319, 5},
      {"ViaPro", 1325, 120},
      {"TipoDocPro", 1446, 50},
      {"NumDocPro", 1497, 30},
      {"EnteRilPro", 1528, 50},
      {"DataRilPro", 1579, 10},
      {"DataScaPro", 1590, 10},
      {"Impresa", 1601, 250},
      {"Autorizzazione", 1852, 120},
      {"Note", 1973, 250},
      {"Firmata", 2224, 2},
      {"File01", 2227, 250},
      {"File02", 2478, 250},
      {"File03", 2729, 250},
      {"Desc01", 2980, 250},
      {"Desc02", 3231, 250},
      {"Desc03", 3482, 250}}},
    {&certificatoLayout,
     {{"NumCert", 0, 30},
      {"Data", 31, 10},
      {"Ora", 42, 5},
      {"Classe", 48, 30},
      {"Marca", 79, 50},
      {"Modello", 130, 50},
      {"Targa", 181, 20},
      {"Telaio", 202, 50},
      {"Imm", 253, 4},
      {"Parti", 258, 250},
      {"Consegnatario", 509, 120},
      {"DataNascCon", 630, 10},
      {"LuogoNascCon", 641, 50},
      {"ProvNascCon", 692, 2},
      {"CodFiscCon", 695, 16},
      {"ComuneResCon", 712, 50},
      {"ProvResCon", 763, 2},
      {"CapResCon", 766, 5},
      {"ViaCon", 772, 120},
      {"TipoDocCon", 893, 50},
      {"NumDocCon", 944, 30},
      {"EnteRilCon", 975, 50},
      {"DataRilCon", 1026, 10},
      {"DataScaCon", 1037, 10},
      {"Proprietario", 1048, 120},
      {"DataNascPro", 1169, 10},
      {"LuogoNascPro", 1180, 50},
      {"ProvNascPro", 1231, 2},
      {"CodFiscPro", 1234, 16},
      {"ComuneResPro", 1251, 50},
      {"ProvResPro", 1302, 2},
      {"CapResPro", 1305, 5},
      {"ViaPro", 1311, 120},
      {"TipoDocPro", 1432, 50},
      {"NumDocPro", 1483, 30},
      {"EnteRilPro", 1514, 50},
      {"DataRilPro", 1565, 10},
      {"DataScaPro", 1576, 10},
      {"Impresa", 1587, 250},
      {"Autorizzazione", 1838, 120},
      {"DataPresa", 1959, 10},
      {"OraPresa", 1970, 5},
      {"Note", 1976, 250},
      {"Cancellato", 2227, 2},
      {"File01", 2230, 250},
      {"File02", 2481, 250},
      {"File03", 2732, 250},
      {"Desc01", 2983, 250},
      {"Desc02", 3234, 250},
      {"Desc03", 3485, 250}}},
};

// The count is asserted before the loop so that c.slots[f] is never read past its end; on a
// mismatch the message names the layout's type.
TEST(RecordLayout, EverySlotSitsWhereTheFileFormatPutsIt) {
  for (const auto& c : kLayouts) {
    const RecordLayout& layout = c.layout();
    ASSERT_EQ(layout.fieldCount(), static_cast<int>(c.slots.size())) << layout.typeName();
    for (int f = 0; f < layout.fieldCount(); ++f) {
      EXPECT_EQ(layout.field(f).name, c.slots[f].name);
      EXPECT_EQ(layout.offset(f), c.slots[f].offset) << c.slots[f].name;
      EXPECT_EQ(layout.field(f).capacity, c.slots[f].capacity) << c.slots[f].name;
    }
  }
}

// Returns n raw bytes from offset, the length byte included, so a slot's stored form can be
// compared byte for byte.
std::string bytesAt(const Record& r, int offset, int n) {
  return std::string(reinterpret_cast<const char*>(r.data()) + offset, n);
}

// One flag field per layout. Each stored value is the length byte 2 followed by two bytes, and the
// kSi case is also read back through text.
TEST(Record, FlagsAreStoredAsSiAndNoInWindows1252) {
  struct Case {
    const RecordLayout& (*layout)();
    FieldName field;
    int offset;
  } cases[] = {
      {&veicoloLayout, "Ricontatta", 1869}, {&delegaLayout, "Firmata", 2224}, {&certificatoLayout, "Cancellato", 2227}};
  for (const auto& c : cases) {
    Record r(c.layout());
    r.setText(c.field, kSi);
    EXPECT_EQ(bytesAt(r, c.offset, 3), std::string("\x02S\xEC", 3)) << c.field.view();
    EXPECT_EQ(r.text(c.field), kSi);
    r.setText(c.field, kNo);
    EXPECT_EQ(bytesAt(r, c.offset, 3), std::string("\x02No", 3)) << c.field.view();
  }
}

// flagFromText gives true for kSi, false for "No" and nullopt for anything else, so a lowercase
// form or an empty text leaves the flag as it was.
TEST(Record, FlagRuleTicksClearsOrLeavesAlone) {
  EXPECT_EQ(flagFromText(kSi), true);
  EXPECT_EQ(flagFromText("No"), false);
  EXPECT_EQ(flagFromText("si"), std::nullopt);
  EXPECT_EQ(flagFromText(""), std::nullopt);
}

// Setting five fields must write a non-zero length byte in exactly those five slots and leave
// every other slot's length byte at zero.
TEST(Record, ACardWithOnlyTheRequiredFieldsHasNoOtherLengthBytes) {
  Record r(veicoloLayout());
  r.setText("Marca", "Fiat");
  r.setText("Modello", "Panda");
  r.setText("Targa", "AB123CD");
  r.setText("Proprietario", "Rossi Mario");
  r.setText("Ricontatta", kNo);
  const auto& layout = r.layout();
  for (int f = 0; f < layout.fieldCount(); ++f) {
    const std::string name(layout.field(f).name);
    const bool filled =
        name == "Marca" || name == "Modello" || name == "Targa" || name == "Proprietario" || name == "Ricontatta";
    EXPECT_EQ(r.data()[layout.offset(f)] != 0, filled) << name;
  }
  // Targa at 133 holds the length byte 7, then the seven bytes of the plate.
  EXPECT_EQ(bytesAt(r, 133, 8), std::string("\x07"
                                            "AB123CD"));
}

TEST(Record, TextsAreTrimmedAndCutToTheirSlot) {
  Record r(certificatoLayout());
  // The code is exactly 16 bytes, which is CodFiscPro's capacity, so it is stored whole with the
  // length byte 16 at offset 1234.
  r.setText("CodFiscPro", "RSSMRA80A01H501U");
  EXPECT_EQ(r.data()[1234], 16);
  r.setText("Targa", "  AB 123  ");
  // Only the outer blanks are removed; the inner space stays, which leaves six bytes.
  EXPECT_EQ(r.raw(r.layout().indexOf("Targa")), "AB 123");
  r.setText("Imm", "199876");
  // Imm has capacity 4, so the six typed digits are cut to the first four.
  EXPECT_EQ(r.text("Imm"), "1998");
  // A cut between two bytes of a multi-byte UTF-8 character cannot happen: the cut
  // is made on the single-byte form.
  r.setText("Ora", "\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8\xC3\xA8");
  // Six two-byte characters become six single bytes, and Ora's capacity of 5 then keeps five of
  // them.
  EXPECT_EQ(r.raw(r.layout().indexOf("Ora")), "\xE8\xE8\xE8\xE8\xE8");
}

TEST(Record, StoredBlanksAreTrimmedOnReading) {
  Record r(delegaLayout());
  const int f = r.layout().indexOf("Luogo");
  // A slot written by hand: the length byte 7 covers two leading blanks, the four letters and one
  // trailing blank.
  const std::string slot("\x07  Roma ", 8);
  std::copy(slot.begin(), slot.end(), r.data() + r.layout().offset(f));
  // text trims blanks that are already in the file, not only blanks typed through setText.
  EXPECT_EQ(r.text(f), "Roma");
}

TEST(Record, ADamagedLengthByteNeverReadsPastItsSlot) {
  Record r(veicoloLayout());
  // Telaio's length byte at 154 sits right after Targa's 20 bytes (133 + 1 + 20), so a read of
  // Targa that ignored its capacity would run into Telaio's bytes.
  r.setText("Telaio", "ZFA123");
  const int f = r.layout().indexOf("Targa");
  // 255 is larger than Targa's capacity of 20.
  r.data()[r.layout().offset(f)] = 255;
  // raw stops at the slot's capacity of 20 however large the length byte is, and the text of those
  // never-written bytes comes back empty.
  EXPECT_EQ(r.raw(f).size(), 20u);
  EXPECT_EQ(r.text(f), "");
}

TEST(RecordLayout, ANameIsFoundOnlyInTheRecordThatHasIt) {
  // find matches whole names only: DataPresa is index 40 in certificato, a prefix of it is not
  // found, and delega has no such field.
  EXPECT_EQ(certificatoLayout().find("DataPresa"), 40);
  EXPECT_EQ(certificatoLayout().find("DataPres"), std::nullopt);
  EXPECT_EQ(delegaLayout().find("DataPresa"), std::nullopt);
  EXPECT_EQ(delegaLayout().indexOf("Telaio"), 6);
  // A name of another record is never an index, so never an offset.
  EXPECT_THROW(delegaLayout().indexOf("DataPresa"), std::out_of_range);
  // The throwing setText must write nothing, so every byte of the record is still zero afterwards.
  Record r(delegaLayout());
  EXPECT_THROW(r.setText("NumCert", "1"), std::out_of_range);
  EXPECT_TRUE(std::all_of(r.data(), r.data() + r.layout().size(), [](std::uint8_t b) { return b == 0; }));
}

// typedText applies a transform to typed text: None keeps it exactly, Trim drops outer blanks and
// tabs, TrimUpper also upper-cases ASCII letters only, and a text made only of blanks becomes
// empty.
TEST(Record, TypingTransformsTrimAndFoldOnlyAsciiLetters) {
  const struct {
    Transform transform;
    const char* typed;
    const char* kept;
  } cases[] = {
      {Transform::None, "  ab12cd ", "  ab12cd "},
      {Transform::Trim, " \tmario@posta.example  ", "mario@posta.example"},
      {Transform::TrimUpper, " ab 123 cd ", "AB 123 CD"},
      {Transform::TrimUpper, "rss\xC3\xA8", "RSS\xC3\xA8"},  // è keeps its case
      {Transform::TrimUpper, "   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(typedText(c.typed, c.transform), c.kept) << c.typed;
}

}  // namespace
}  // namespace carvetra
