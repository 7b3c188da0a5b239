#include "core/search/result_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "core/archive/archive_file.h"
#include "support/cards.h"

namespace carvetra {
namespace {

using test::card;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ResultLine, VehicleLinePadsEachColumnAndEndsWithTheNotes) {
  const Record r = card(veicoloLayout(), {{"Proprietario", "Rossi Mario"},
                                          {"Preferenziale", "333 1234567"},
                                          {"Marca", "Fiat"},
                                          {"Modello", "Panda"},
                                          {"Targa", "AB123CD"},
                                          {"Note", "Motore fuso"},
                                          {"Questioni", "Manca il libretto"}});
  const std::string expected = "Rossi Mario" + blanks(17) + "  Tel. 333 1234567" + blanks(3) +
                               "  Mezzo: Fiat Panda" + blanks(18) + "  Targa: AB123CD" + blanks(3) +
                               "  Motore fuso";
  EXPECT_EQ(resultLine(LineFormat::Veicolo, r), expected);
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
  const std::string expected = longName.substr(0, 28) + "  Tel. +39 0755 12345" +
                               "  Mezzo: Mercedes-Benz Classe E Stati" + "  Targa: ZZ999ZZ012" + "  " +
                               longNote;
  EXPECT_EQ(resultLine(LineFormat::Veicolo, r), expected);
}

TEST(ResultLine, AnAccentedLetterTakesOneColumn) {
  const Record r = card(veicoloLayout(), {{"Proprietario", "Niccol\xC3\xB2"}, {"Targa", "AB123CD"}});
  const std::string line = resultLine(LineFormat::Veicolo, r);
  EXPECT_EQ(line.substr(0, 8 + 21), "Niccol\xC3\xB2" + blanks(21));
}

TEST(ResultLine, EmptyFieldsStillTakeTheirColumns) {
  const Record r = card(veicoloLayout(), {{"Targa", "AB123CD"}, {"Ricontatta", kSi}});
  EXPECT_EQ(resultLine(LineFormat::VeicoloQuestioni, r),
            blanks(28) + "  Tel. " + blanks(14) + "  Mezzo: " + blanks(28) + "  Targa: AB123CD" + blanks(3) + "  ");
}

TEST(ResultLine, MakeAndModelAreTrimmedThenJoinedByOneBlank) {
  Record r(delegaLayout());
  test::setRawSlot(r, "Marca", "  Fiat ");
  test::setRawSlot(r, "Modello", " Punto  ");
  test::setRawSlot(r, "Data", " 1/2/2021 ");
  const std::string line = resultLine(LineFormat::Delega, r);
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
  EXPECT_EQ(resultLine(LineFormat::Delega, r), "Data: 15/03/2021  Fiat Uno" + blanks(20) +
                                                   "  Targa: AB123CD" + blanks(3) +
                                                   "  A: Autodemolizioni Centrali S" + "  Da: Rossi Mario" + blanks(17) +
                                                   "  C.F. RSSMRA70A01H501U");
}

TEST(ResultLine, CertificateLine) {
  const Record r = card(certificatoLayout(), {{"NumCert", "12/2021"},
                                              {"Data", "02/04/2021"},
                                              {"Marca", "Alfa Romeo"},
                                              {"Modello", "Giulietta Sprint Veloce"},
                                              {"Targa", "AB123CD"},
                                              {"Consegnatario", "Bianchi Giovanni"},
                                              {"Proprietario", "Verdi Anna"}});
  EXPECT_EQ(resultLine(LineFormat::Certificato, r), "Cert. n. 12/2021" + blanks(5) + "  Data: 02/04/2021" +
                                                        "  Alfa Romeo Giulietta Sprin" + "  Targa: AB123CD" +
                                                        blanks(3) + "  Cons. Bianchi Giovanni" + blanks(9) +
                                                        "  Prop. Verdi Anna");
}

TEST(CollectLines, KeepsTheFileOrderAndThePositionOfEachAcceptedCard) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  test::writeArchive(path, {card(veicoloLayout(), {{"Proprietario", "Uno"}, {"Ricontatta", kSi}}),
                            card(veicoloLayout(), {{"Proprietario", "Due"}, {"Ricontatta", kNo}}),
                            card(veicoloLayout(), {{"Proprietario", "Tre"}, {"Ricontatta", kSi}})});
  ResultList list;
  const auto recontact = [](const std::uint8_t* record) {
    return slotBytes(veicoloLayout(), record, veicoloLayout().indexOf("Ricontatta")) == "S\xEC";
  };
  ASSERT_TRUE(collectLines(path, LineFormat::VeicoloQuestioni, recontact, list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.lines[0].substr(0, 3), "Uno");
  EXPECT_EQ(list.lines[1].substr(0, 3), "Tre");
  EXPECT_EQ(list.positions, (std::vector<std::int64_t>{0, 2}));
}

TEST(CollectLines, AMissingArchiveIsCreatedEmptyAndAReadOnlyOneFails) {
  test::TempDir dir;
  const std::string path = dir.file("Deleghe.pro");
  ResultList list;
  EXPECT_TRUE(collectLines(path, LineFormat::Delega, {}, list));
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(test::readBytes(path), "");

  test::writeArchive(path, {card(delegaLayout(), {{"Targa", "AB123CD"}})});
  test::makeReadOnly(path);
  EXPECT_FALSE(collectLines(path, LineFormat::Delega, {}, list));
}

// An archive of n vehicle cards in which every byte tells its card and its place in
// it, followed by extra bytes of a card cut short.
std::string numberedCards(int n, int extra) {
  const std::size_t size = static_cast<std::size_t>(veicoloLayout().size());
  std::string bytes(static_cast<std::size_t>(n) * size + static_cast<std::size_t>(extra), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i / size) * 7 + i % 251);
  return bytes;
}

bool holdsCard(const std::string& bytes, std::int64_t index, const std::uint8_t* record) {
  const std::size_t size = static_cast<std::size_t>(veicoloLayout().size());
  return std::string_view(reinterpret_cast<const char*>(record), size) ==
         std::string_view(bytes).substr(static_cast<std::size_t>(index) * size, size);
}

struct ScanCase {
  const char* what;
  int cards;
  int extraBytes;
  int stopAt;  // the index at which visit says stop, or -1
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }

class ScanCards : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanCards, VisitsEveryWholeCardOnceInOrderWithItsOwnBytes) {
  const ScanCase& c = GetParam();
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  const std::string bytes = numberedCards(c.cards, c.extraBytes);
  test::writeBytes(path, bytes);
  std::int64_t next = 0;
  bool intact = true;
  ASSERT_TRUE(scanCards(path, veicoloLayout().size(), [&](const std::uint8_t* record, std::int64_t index) {
    intact = intact && index == next && holdsCard(bytes, index, record);
    ++next;
    return index != c.stopAt;
  }));
  EXPECT_TRUE(intact);
  EXPECT_EQ(next, c.stopAt >= 0 ? c.stopAt + 1 : c.cards);
  EXPECT_EQ(test::readBytes(path), bytes);
}

// A map holds 8 MiB, 2483 vehicle cards: 2600 cards take two, the second starting in
// the middle of a page and of a card.
INSTANTIATE_TEST_SUITE_P(
    Archives, ScanCards,
    ::testing::Values(ScanCase{"no card", 0, 0, -1}, ScanCase{"only part of a card", 0, 100, -1},
                      ScanCase{"one card and part of another", 1, 3377, -1},
                      ScanCase{"two maps", 2600, 0, -1}, ScanCase{"two maps and part of a card", 2600, 1000, -1},
                      ScanCase{"stopped at the first card", 5, 0, 0},
                      ScanCase{"stopped in the second map", 2600, 0, 2500}));

TEST(ScanCardsFile, AMissingArchiveIsCreatedEmptyAndAReadOnlyOneIsRefused) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  int visits = 0;
  const auto count = [&visits](const std::uint8_t*, std::int64_t) { return ++visits, true; };
  EXPECT_TRUE(scanCards(path, veicoloLayout().size(), count));
  EXPECT_TRUE(std::filesystem::exists(path));

  test::writeBytes(path, numberedCards(2, 0));
  test::makeReadOnly(path);
  std::string error;
  EXPECT_FALSE(scanCards(path, veicoloLayout().size(), count, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;

  test::TempDir locked;
  test::makeReadOnly(locked.path());
  EXPECT_FALSE(scanCards(locked.file("Deleghe.pro"), delegaLayout().size(), count));
  EXPECT_FALSE(std::filesystem::exists(locked.file("Deleghe.pro")));
  EXPECT_EQ(visits, 0);
}

// True once the lease on the file of this inode is being broken: another process waits
// to open or cut it.
bool leaseBreaking(ino_t inode) {
  std::ifstream locks("/proc/locks");
  const std::string suffix = ":" + std::to_string(inode) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("LEASE") != std::string::npos && line.find("BREAKING") != std::string::npos &&
        line.find(suffix) != std::string::npos)
      return true;
  return false;
}

bool leasesGranted(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool granted = fd >= 0 && ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
  if (fd >= 0) ::close(fd);
  return granted;
}

TEST(ScanCardsFile, AnotherProcessCuttingTheArchiveWaitsUntilTheScanIsOver) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
  const std::string bytes = numberedCards(2600, 0);
  test::writeBytes(path, bytes);
  if (!leasesGranted(path)) GTEST_SKIP() << "the temporary folder grants no file lease";
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);

  pid_t cutter = -1;
  std::int64_t visited = 0;
  bool intact = true;
  // Were the cards cut from under the scan, reading them would end this test with a
  // signal; were they copied, the scan would stop short of the last one.
  ASSERT_TRUE(scanCards(path, veicoloLayout().size(), [&](const std::uint8_t* record, std::int64_t index) {
    if (index == 0) {
      cutter = ::fork();
      if (cutter == 0) ::_exit(::truncate(path.c_str(), 0) == 0 ? 0 : 1);
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!leaseBreaking(st.st_ino) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    intact = intact && holdsCard(bytes, index, record);
    ++visited;
    return true;
  }));
  EXPECT_EQ(visited, 2600);
  EXPECT_TRUE(intact);
  int status = 0;
  ASSERT_EQ(::waitpid(cutter, &status, 0), cutter);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace carvetra
