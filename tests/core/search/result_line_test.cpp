/*
 * Tests the one-line summaries shown for search results. resultLine trims each field and fits it
 * to a fixed column counted in characters, not bytes: a short value is padded with blanks and a
 * long one is cut. Columns are joined by two blanks and their labels, and the last field of each
 * format is written whole. collectLines reads an archive, keeps the line of each card that the
 * predicate accepts, and records that card's position in the file alongside it.
 */
#include "core/search/result_line.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace carvetra {
namespace {

using test::card;

// Makes the padding that fills out a column.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ResultLine, VehicleLinePadsEachColumnAndEndsWithTheNotes) {
  const Record r = card(veicoloLayout(), {{"Proprietario", "Rossi Mario"},
                                          {"Preferenziale", "333 1234567"},
                                          {"Marca", "Fiat"},
                                          {"Modello", "Panda"},
                                          {"Targa", "AB123CD"},
                                          {"Note", "Motore fuso"},
                                          {"Questioni", "Manca il libretto"}});
  // The vehicle columns are 28 characters for the owner (11 + 17), 14 for the phone (11 + 3), 28
  // for make and model (10 + 18) and 10 for the plate (7 + 3), followed by the notes.
  const std::string expected = "Rossi Mario" + blanks(17) + "  Tel. 333 1234567" + blanks(3) + "  Mezzo: Fiat Panda" +
                               blanks(18) + "  Targa: AB123CD" + blanks(3) + "  Motore fuso";
  EXPECT_EQ(resultLine(LineFormat::Veicolo, r), expected);
  // The questions format ends with Questioni in place of Note, so the last 11 characters, "Motore
  // fuso", are replaced.
  EXPECT_EQ(resultLine(LineFormat::VeicoloQuestioni, r),
            expected.substr(0, expected.size() - 11) + "Manca il libretto");
}

TEST(ResultLine, LongValuesAreCutToTheirColumnAndTheLastPieceIsWhole) {
  const std::string longName = "Della Rovere Bartolomeo Maria Giuseppe";  // 38 characters
  const std::string longNote(250, 'n');
  const Record r = card(veicoloLayout(), {{"Proprietario", longName},
                                          {"Preferenziale", "+39 0755 1234567890"},
                                          {"Marca", "Mercedes-Benz"},
                                          {"Modello", "Classe E Station Wagon"},
                                          {"Targa", "ZZ999ZZ0123"},
                                          {"Note", longNote}});
  // The 38-character owner is cut to 28. The phone is cut to its 14 characters, "+39 0755 12345",
  // and make and model, joined by one blank, are cut to 28. The plate is cut to 10, while the
  // 250-character note stays whole.
  const std::string expected = longName.substr(0, 28) + "  Tel. +39 0755 12345" +
                               "  Mezzo: Mercedes-Benz Classe E Stati" + "  Targa: ZZ999ZZ012" + "  " + longNote;
  EXPECT_EQ(resultLine(LineFormat::Veicolo, r), expected);
}

TEST(ResultLine, AnAccentedLetterTakesOneColumn) {
  const Record r = card(veicoloLayout(), {{"Proprietario", "Niccol\xC3\xB2"}, {"Targa", "AB123CD"}});
  const std::string line = resultLine(LineFormat::Veicolo, r);
  // The accented name is 8 bytes but 7 characters, so it gets 21 blanks to fill its 28 columns,
  // not 20.
  EXPECT_EQ(line.substr(0, 8 + 21), "Niccol\xC3\xB2" + blanks(21));
}

TEST(ResultLine, EmptyFieldsStillTakeTheirColumns) {
  const Record r = card(veicoloLayout(), {{"Targa", "AB123CD"}, {"Ricontatta", kSi}});
  // Empty fields are padded to their full width, and the empty Questioni still leaves its
  // two-blank separator at the end.
  EXPECT_EQ(resultLine(LineFormat::VeicoloQuestioni, r),
            blanks(28) + "  Tel. " + blanks(14) + "  Mezzo: " + blanks(28) + "  Targa: AB123CD" + blanks(3) + "  ");
}

TEST(ResultLine, MakeAndModelAreTrimmedThenJoinedByOneBlank) {
  Record r(delegaLayout());
  // Raw slots keep their blanks, so these checks show that resultLine trims each value before
  // padding it.
  test::setRawSlot(r, "Marca", "  Fiat ");
  test::setRawSlot(r, "Modello", " Punto  ");
  test::setRawSlot(r, "Data", " 1/2/2021 ");
  const std::string line = resultLine(LineFormat::Delega, r);
  // The delegation date column is 10 wide ("1/2/2021" is 8, plus 2 blanks), and make and model
  // take 28 (10 + 18); together they give the 46 characters checked.
  EXPECT_EQ(line.substr(0, 46), "Data: 1/2/2021" + blanks(2) + "  Fiat Punto" + blanks(18));
}

TEST(ResultLine, DelegationLine) {
  const Record r = card(delegaLayout(), {{"Data", "15/03/2021"},
                                         {"Marca", "Fiat"},
                                         {"Modello", "Uno"},
                                         {"Targa", "AB123CD"},
                                         {"Consegnatario", "Autodemolizioni Centrali S.r.l."},
                                         {"Proprietario", "Rossi Mario"},
                                         {"CodFiscPro", "RSSMRA70A01H501U"}});
  // The consignee is cut to 26 characters and the owner column is 28 wide (11 + 17). The tax code
  // is the whole last field.
  EXPECT_EQ(resultLine(LineFormat::Delega, r), "Data: 15/03/2021  Fiat Uno" + blanks(20) + "  Targa: AB123CD" +
                                                   blanks(3) + "  A: Autodemolizioni Centrali S" + "  Da: Rossi Mario" +
                                                   blanks(17) + "  C.F. RSSMRA70A01H501U");
}

TEST(ResultLine, CertificateLine) {
  const Record r = card(certificatoLayout(), {{"NumCert", "12/2021"},
                                              {"Data", "02/04/2021"},
                                              {"Marca", "Alfa Romeo"},
                                              {"Modello", "Giulietta Sprint Veloce"},
                                              {"Targa", "AB123CD"},
                                              {"Consegnatario", "Bianchi Giovanni"},
                                              {"Proprietario", "Verdi Anna"}});
  // In the certificate line the number column is 12 wide (7 + 5), and make and model are cut to
  // 26. The consignee column is 25 wide (16 + 9), and the owner comes last, whole.
  EXPECT_EQ(resultLine(LineFormat::Certificato, r),
            "Cert. n. 12/2021" + blanks(5) + "  Data: 02/04/2021" + "  Alfa Romeo Giulietta Sprin" +
                "  Targa: AB123CD" + blanks(3) + "  Cons. Bianchi Giovanni" + blanks(9) + "  Prop. Verdi Anna");
}

TEST(CollectLines, KeepsTheFileOrderAndThePositionOfEachAcceptedCard) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  test::writeArchive(path, {card(veicoloLayout(), {{"Proprietario", "Uno"}, {"Ricontatta", kSi}}),
                            card(veicoloLayout(), {{"Proprietario", "Due"}, {"Ricontatta", kNo}}),
                            card(veicoloLayout(), {{"Proprietario", "Tre"}, {"Ricontatta", kSi}})});
  ResultList list;
  // The predicate gets the raw record bytes and compares the stored flag bytes directly, without
  // any text conversion.
  const auto recontact = [](const std::uint8_t* record) {
    return slotBytes(veicoloLayout(), record, veicoloLayout().indexOf("Ricontatta")) == "S\xEC";
  };
  ASSERT_TRUE(collectLines(path, LineFormat::VeicoloQuestioni, recontact, list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.lines[0].substr(0, 3), "Uno");
  EXPECT_EQ(list.lines[1].substr(0, 3), "Tre");
  // Positions are the card's index in the archive, 0 and 2, not its index in the list, so the
  // skipped card still counts.
  EXPECT_EQ(list.positions, (std::vector<std::int64_t>{0, 2}));
}

TEST(CollectLines, AMissingArchiveIsCreatedEmptyAndAReadOnlyOneFails) {
  test::TempDir dir;
  const std::string path = dir.file("Deleghe.pro");
  ResultList list;
  // A missing archive is created empty and gives an empty list; the empty predicate is never
  // called.
  EXPECT_TRUE(collectLines(path, LineFormat::Delega, {}, list));
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(test::readBytes(path), "");

  test::writeArchive(path, {card(delegaLayout(), {{"Targa", "AB123CD"}})});
  test::makeReadOnly(path);
  // A read-only archive makes collectLines return false, even though it only reads cards.
  EXPECT_FALSE(collectLines(path, LineFormat::Delega, {}, list));
}

}  // namespace
}  // namespace carvetra
