/*
 * Tests the three pending lists. A list picks from its archive the cards whose flag field holds
 * exactly its listing value and reads the archive once, as it opens. A double-click closes it and
 * shows the card in the editor that owns the archive. Only the certificate list counts the cards
 * waiting past the deadline, colours their lines and reports on the archive of the year before.
 * The last test checks which archives starting the program creates.
 */
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "gui/app/startup.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmnonconsegnati.h"
#include "gui/search/frmnonfirmate.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

using test::card;

class PendingListTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
  }

  // Opens the list of the archive, owned by the editor that owns that archive.
  std::unique_ptr<QDialog> openList(Archive archive) {
    switch (archive) {
      case Archive::Veicoli: return open<TfrmDaRicontattare>(veicoli.get());
      case Archive::Deleghe: return open<TfrmNonFirmate>(deleghe.get());
      case Archive::Certificati: break;
    }
    return open<TfrmNonConsegnati>(certificati.get());
  }
  EditorWindow* editor(Archive archive) {
    if (archive == Archive::Veicoli) return veicoli.get();
    if (archive == Archive::Deleghe) return deleghe.get();
    return certificati.get();
  }
};

struct ListCase {
  Archive archive;
  const char* file;
  FieldName flag;
  // line() builds the expected text of each listed card in this format.
  LineFormat format;
  std::vector<int> listed;  // which of the flags below put the card on the list
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.file << " " << c.flag.view(); }

// The flag of each card, in file order: Sì, No, empty, then other texts near them.
const std::vector<std::string> kFlags = {"S\xEC", "No", "", "si", "NO", "S"};

class ListedFlags : public PendingListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListedFlags, OnlyTheExactListingValueAfterTrimmingPutsACardOnTheList) {
  const ListCase& c = GetParam();
  const RecordLayout& layout = layoutOf(c.archive);
  std::vector<Record> cards;
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    // Marca and Targa carry the index, so each card's line differs from the others.
    Record r = card(layout, {{"Marca", "Marca " + std::to_string(i)}, {"Targa", "T" + std::to_string(i)}});
    test::setRawSlot(r, c.flag, kFlags[i]);
    cards.push_back(r);
  }
  test::writeArchive(dir.file(c.file), cards);
  auto w = openList(c.archive);
  QStringList expected;
  // Expected lines follow the order of listed, which is file order.
  for (int i : c.listed) expected << line(c.format, cards[static_cast<std::size_t>(i)]);
  EXPECT_EQ(listed(w.get()), expected);
  // Focus starts in the find box, and the list has no lblTrovate control of its own.
  EXPECT_EQ(QApplication::focusWidget(), child(w.get(), "txtTrova"));
  EXPECT_EQ(ownControl<QLabel>(w.get(), "lblTrovate"), nullptr);
}

// Worked: of the six flags, only index 1 ("No") lists a delegation or certificate, so "NO" at
// index 4 does not; for vehicles only index 0 does, not "si" at 3 or "S" at 5.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListedFlags,
    ::testing::Values(ListCase{Archive::Deleghe, "Deleghe.pro", "Firmata", LineFormat::Delega, {1}},
                      ListCase{Archive::Certificati, "2021.pra", "Cancellato", LineFormat::Certificato, {1}},
                      ListCase{Archive::Veicoli, "Veicoli.pro", "Ricontatta", LineFormat::VeicoloQuestioni, {0}}));

TEST_F(PendingListTest, DoubleClickShowsTheCardInTheEditorOfItsArchive) {
  const struct {
    Archive archive;
    const char* file;
    FieldName flag;
    std::string_view value;
  } lists[] = {{Archive::Veicoli, "Veicoli.pro", "Ricontatta", kSi},
               {Archive::Deleghe, "Deleghe.pro", "Firmata", kNo},
               {Archive::Certificati, "2021.pra", "Cancellato", kNo}};
  for (const auto& l : lists) {
    const RecordLayout& layout = layoutOf(l.archive);
    Record other = card(layout, {{"Targa", "ZZ000ZZ"}});
    // The wanted card is third in the file, after two cards that are not listed, so the editor
    // should show position 3.
    Record wanted = card(layout, {{"Targa", "AB123CD"}, {"Note", "da chiamare"}, {l.flag, l.value}});
    test::writeArchive(dir.file(l.file), {other, other, wanted});
    auto w = openList(l.archive);
    ASSERT_EQ(listed(w.get()).size(), 1) << l.file;
    doubleClickLine(w.get(), 0);
    // The double-click closes the list as it loads the card.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(text(editor(l.archive), "txtTarga"), "AB123CD") << l.file;
    EXPECT_EQ(text(editor(l.archive), "lblPosizione"), "3") << l.file;
  }
}

TEST_F(PendingListTest, AnOwnerWithoutQuestionsIsListedAndFound) {
  const Record owner = card(veicoloLayout(), {{"Proprietario", "Rossi"}, {"Targa", "AB123CD"}, {"Ricontatta", kSi}});
  test::writeArchive(dir.file("Veicoli.pro"), {owner});
  auto w = openList(Archive::Veicoli);
  ASSERT_EQ(listed(w.get()).size(), 1);
  // The line still ends with the padded Targa part when the owner has no questions to show.
  EXPECT_TRUE(listed(w.get())[0].endsWith("Targa: AB123CD     "));
  doubleClickLine(w.get(), 0);
  EXPECT_EQ(text(veicoli.get(), "txtProprietario"), "Rossi");
  EXPECT_EQ(text(veicoli.get(), "lblPosizione"), "1");
}

TEST_F(PendingListTest, ALaterSaveIsNotSeenByAnOpenListButByTheNextOne) {
  Record delega = card(delegaLayout(), {{"Targa", "AB123CD"}, {"Firmata", kNo}});
  test::writeArchive(dir.file("Deleghe.pro"), {delega});
  auto first = openList(Archive::Deleghe);
  // The file is rewritten after the first list opened; that list keeps its one line, while a list
  // opened later reads the new flag and is empty.
  delega.setText("Firmata", kSi);
  test::writeArchive(dir.file("Deleghe.pro"), {delega});
  EXPECT_EQ(listed(first.get()).size(), 1);
  EXPECT_TRUE(listed(openList(Archive::Deleghe).get()).isEmpty());
}

TEST_F(PendingListTest, AnUnreadableArchiveGivesAnEmptyListWithoutAMessage) {
  test::writeArchive(dir.file("Deleghe.pro"), {card(delegaLayout(), {{"Firmata", kNo}})});
  test::makeReadOnly(dir.file("Deleghe.pro"));
  auto w = openList(Archive::Deleghe);
  EXPECT_TRUE(listed(w.get()).isEmpty());
  EXPECT_TRUE(messages.empty());
}

// The certificates waiting past the 30 days of the deadline, counted under the list and
// drawn in dark red; those whose date cannot be read counted apart and drawn in dark
// orange. The lines themselves stay as they are.
TEST_F(PendingListTest, CertificatesPastTheDeadlineOrWithoutADateAreCountedAndColoured) {
  // Dates are counted back from today, so the test gives the same result on any run date.
  const auto daysAgo = [](int n) { return QDate::currentDate().addDays(-n).toString("dd/MM/yyyy").toStdString(); };
  const std::string d31 = daysAgo(31), d30 = daysAgo(30), d45 = daysAgo(45), d40 = daysAgo(40);
  const QColor black(Qt::black), red(0x8B, 0x00, 0x00), orange(0xFF, 0x8C, 0x00);
  // Worked: d31 is past 30 days and red, while d30 with an older Data stays black, so a readable
  // DataPresa wins; the third and fourth cards fall back to Data, 45 days ago. That gives 3 red
  // and 2 orange, the two counts checked below; the two cancelled cards count in neither.
  const struct {
    std::string presa, data;
    std::string_view cancellato;
    bool listed;
    QColor colour;
  } cards[] = {
      {d31, d31, kNo, true, red},
      {d30, d45, kNo, true, black},
      {"", d45, kNo, true, red},        // no DataPresa: the issue date
      {"31/02", d45, kNo, true, red},   // an unreadable DataPresa: the issue date
      {"ieri", "", kNo, true, orange},  // no date to read
      {"31/02/2026", "13-12-2026", kNo, true, orange},
      {"00/00/0000", "", kSi, false, black},  // cancelled: not listed, not counted
      {d40, d40, kSi, false, black},
  };
  std::vector<Record> records;
  for (const auto& c : cards) {
    // Targa is AB followed by the card's index, so AB3 is the fourth card, the one with "31/02" as
    // DataPresa.
    Record r =
        card(certificatoLayout(), {{"Targa", "AB" + std::to_string(records.size())}, {"Cancellato", c.cancellato}});
    // Both dates are stored exactly as the table gives them, unreadable ones included.
    test::setRawSlot(r, "DataPresa", c.presa);
    test::setRawSlot(r, "Data", c.data);
    records.push_back(r);
  }
  test::writeArchive(dir.file("2021.pra"), records);
  auto w = openList(Archive::Certificati);
  EXPECT_EQ(text(w.get(), "lblScadenze"), "Veicoli in attesa di cancellazione da oltre 30 giorni: 3");
  EXPECT_EQ(text(w.get(), "lblAltreScadenze"), "Certificati senza una data di presa in carico leggibile: 2");
  // The label shows whenever it has text; OnlyTheNotCancelledListCountsADeadline checks the hidden
  // case.
  EXPECT_FALSE(child<QLabel>(w.get(), "lblAltreScadenze")->isHidden());

  auto* view = child<QListView>(w.get(), "lstRecords");
  QStringList expected;
  std::vector<QColor> colours;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Cancelled cards are skipped, and they come last, so list row r matches record r for every
    // listed card.
    if (!cards[i].listed) continue;
    expected << line(LineFormat::Certificato, records[i]);
    colours.push_back(cards[i].colour);
  }
  EXPECT_EQ(listed(w.get()), expected);
  ASSERT_EQ(view->model()->rowCount(), static_cast<int>(colours.size()));
  for (int r = 0; r < view->model()->rowCount(); ++r)
    EXPECT_EQ(view->model()->index(r, 0).data(Qt::ForegroundRole).value<QColor>(), colours[static_cast<std::size_t>(r)])
        << r;

  // Find-next and the double-click work on a coloured line as on any other.
  type(w.get(), "txtTrova", "AB3");
  // Row 3 is selected and its double-click loads position 4, since positions start at 1.
  click(w.get(), "btnTrova");
  EXPECT_EQ(selectedRow(w.get()), 3);
  doubleClickLine(w.get(), 3);
  EXPECT_EQ(text(certificati.get(), "txtTarga"), "AB3");
  EXPECT_EQ(text(certificati.get(), "lblPosizione"), "4");
}

// The archive open is 2021's: the vehicles of 2020 still waiting past the deadline are
// told of under the list, which itself shows only 2021's certificates.
TEST_F(PendingListTest, TheLateVehiclesOfTheYearBeforeAreToldOfUnderTheList) {
  // late is dated by DataPresa, lateToo only by Data, and cancelled is left out, giving the 2 late
  // vehicles of 2020.
  Record late = card(certificatoLayout(), {{"Targa", "OLD1"}, {"DataPresa", "15/12/2020"}, {"Cancellato", kNo}});
  Record lateToo = card(certificatoLayout(), {{"Targa", "OLD2"}, {"Data", "01/03/2020"}, {"Cancellato", kNo}});
  Record cancelled = card(certificatoLayout(), {{"Targa", "OLD3"}, {"DataPresa", "15/12/2020"}, {"Cancellato", kSi}});
  test::writeArchive(dir.file("2020.pra"), {late, cancelled, lateToo});
  // Without dates, the one 2021 card is listed, counts 0 past the deadline and 1 without a
  // readable date.
  Record undated = card(certificatoLayout(), {{"Targa", "NEW1"}, {"Cancellato", kNo}});
  test::writeArchive(dir.file("2021.pra"), {undated});

  auto w = openList(Archive::Certificati);
  EXPECT_EQ(listed(w.get()), QStringList{line(LineFormat::Certificato, undated)});
  EXPECT_EQ(text(w.get(), "lblScadenze"), "Veicoli in attesa di cancellazione da oltre 30 giorni: 0");
  // The report on 2020 follows the undated count on a second line of the same label.
  EXPECT_EQ(text(w.get(), "lblAltreScadenze"),
            "Certificati senza una data di presa in carico leggibile: 1\n"
            "Nell'archivio del 2020: 2 veicoli in attesa di cancellazione da oltre 30 giorni");
  EXPECT_FALSE(child<QLabel>(w.get(), "lblAltreScadenze")->isHidden());
}

TEST_F(PendingListTest, OnlyTheNotCancelledListCountsADeadline) {
  // No archive files exist here: the certificate list still shows the count, at 0.
  auto certificates = openList(Archive::Certificati);
  EXPECT_EQ(text(certificates.get(), "lblScadenze"), "Veicoli in attesa di cancellazione da oltre 30 giorni: 0");
  // Nothing else to say: the line below is empty and hidden, and no archive of the year
  // before is made by looking for it.
  EXPECT_EQ(text(certificates.get(), "lblAltreScadenze"), "");
  EXPECT_TRUE(child<QLabel>(certificates.get(), "lblAltreScadenze")->isHidden());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("2020.pra"))));
  // The other two lists do not own these labels at all.
  for (Archive archive : {Archive::Deleghe, Archive::Veicoli}) {
    auto list = openList(archive);
    EXPECT_EQ(ownControl<QLabel>(list.get(), "lblScadenze"), nullptr);
    EXPECT_EQ(ownControl<QLabel>(list.get(), "lblAltreScadenze"), nullptr);
  }
}

class StartUpTest : public test::GuiTest {};

TEST_F(StartUpTest, StartingCreatesTheDelegationAndVehicleArchives) {
  // Constructing the program windows alone creates the two archives, empty.
  ProgramWindows windows;
  EXPECT_EQ(test::readBytes(dir.file("Deleghe.pro")), "");
  EXPECT_EQ(test::readBytes(dir.file("Veicoli.pro")), "");
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir.file("Deleghe.pro"))));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir.file("Veicoli.pro"))));
  // No year is chosen yet: no yearly archive is created.
  EXPECT_TRUE(QDir(QString::fromStdString(dir.path())).entryList({"*.pra"}).isEmpty());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace carvetra
