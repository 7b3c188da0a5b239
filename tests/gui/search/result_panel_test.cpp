// The result panel that the search windows and the pending lists share, through both:
// Trova walks through the lines holding its key and wraps round, a new key starts again
// from the top, a key found nowhere leaves the selection where it was, and an empty list
// says that there is nothing to look through.
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>

#include "gui/documents/report_output.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmnonconsegnati.h"
#include "gui/search/frmnonfirmate.h"
#include "gui/search/frmtrovacertificati.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/search/frmtrovaveicoli.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

using test::card;

enum class Panel { Search, PendingList };

void PrintTo(Panel p, std::ostream* os) { *os << (p == Panel::Search ? "search" : "pendingList"); }

class ResultPanels : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
  }

  void trova(QWidget* window, const QString& key) {
    child<QLineEdit>(window, "txtTrova")->clear();
    type(window, "txtTrova", key);
    click(window, "btnTrova");
  }
};

class ResultPanelTest : public ResultPanels, public ::testing::WithParamInterface<Panel> {
 protected:
  // The vehicles of the archive in the panel of the window under test: the search
  // after "Cerca" with every filter blank, or the list of owners to call back.
  std::unique_ptr<QDialog> showVehicles() {
    if (GetParam() == Panel::PendingList) return open<TfrmDaRicontattare>(veicoli.get());
    auto search = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
    click(search.get(), "btnCerca");
    return search;
  }
};

TEST_P(ResultPanelTest, TrovaWalksThroughTheLinesHoldingTheKeyAndWrapsAround) {
  std::vector<Record> cards;
  for (const char* owner : {"Rossi Mario", "Bianchi Anna", "Rossetti Lia"})
    cards.push_back(card(veicoloLayout(), {{"Proprietario", owner}, {"Marca", "Fiat"}, {"Ricontatta", kSi}}));
  test::writeArchive(dir.file("Veicoli.pro"), cards);
  auto w = showVehicles();
  ASSERT_EQ(listed(w.get()).size(), 3);

  type(w.get(), "txtTrova", "ross");
  QTest::keyClick(child(w.get(), "txtTrova"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), child(w.get(), "btnTrova"));
  EXPECT_EQ(selectedRow(w.get()), -1) << "Enter only leads to the button";
  std::vector<int> rows;
  for (int i = 0; i < 3; ++i) {
    click(w.get(), "btnTrova");
    rows.push_back(selectedRow(w.get()));
  }
  EXPECT_EQ(rows, (std::vector<int>{0, 2, 0}));

  trova(w.get(), "BIANCHI");
  EXPECT_EQ(selectedRow(w.get()), 1);
  trova(w.get(), "verdi");
  EXPECT_EQ(selectedRow(w.get()), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(w->isVisible());
}

TEST_P(ResultPanelTest, TrovaOnAnEmptyListSaysSo) {
  auto w = showVehicles();
  EXPECT_TRUE(listed(w.get()).isEmpty());
  trova(w.get(), "x");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MsgKind::Plain);
  EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
  EXPECT_TRUE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(SearchAndPendingList, ResultPanelTest, ::testing::Values(Panel::Search, Panel::PendingList));

// "Stampa" prints the lines of the panel under the title of the window's own list.
TEST_F(ResultPanels, EachListPrintsUnderItsOwnTitle) {
  test::writeArchive(dir.file("Veicoli.pro"), {card(veicoloLayout(), {{"Targa", "AB123CD"}, {"Ricontatta", kSi}})});
  test::writeArchive(dir.file("Deleghe.pro"), {card(delegaLayout(), {{"Targa", "AB123CD"}, {"Firmata", kNo}})});
  test::writeArchive(dir.file("2021.pra"), {card(certificatoLayout(), {{"Targa", "AB123CD"}, {"Cancellato", kNo}})});
  std::vector<std::vector<report::PreparedPage>> printed;
  outputHooks().print = [&printed](const std::vector<report::PreparedPage>& pages) {
    printed.push_back(pages);
    return PrintOutcome::Printed;
  };
  const auto searched = [this](std::unique_ptr<QDialog> search) {
    click(search.get(), "btnCerca");
    return search;
  };
  const struct {
    std::function<std::unique_ptr<QDialog>()> show;
    const char* title;
  } cases[] = {
      {[&] { return searched(open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli)); },
       "Riepilogo veicoli e proprietari"},
      {[&] { return searched(open<TfrmTrovaDeleghe>(deleghe.get(), Archive::Deleghe)); },
       "Riepilogo deleghe per demolizioni"},
      {[&] { return searched(open<TfrmTrovaCertificati>(certificati.get(), Archive::Certificati)); },
       "Riepilogo Certificati di Rottamazione"},
      {[&] { return open<TfrmDaRicontattare>(veicoli.get()); }, "Riepilogo proprietari da ricontattare"},
      {[&] { return open<TfrmNonFirmate>(deleghe.get()); }, "Riepilogo deleghe da stampare e firmare"},
      {[&] { return open<TfrmNonConsegnati>(certificati.get()); }, "Riepilogo veicoli non cancellati dal PRA"},
  };
  for (const auto& c : cases) {
    auto w = c.show();
    ASSERT_EQ(listed(w.get()).size(), 1) << c.title;
    click(w.get(), "btnStampa");
    ASSERT_EQ(printed.size(), 1u) << c.title;
    ASSERT_FALSE(printed[0].empty());
    const auto& objects = printed[0][0].objects;
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const report::ReportObject& o) {
      return o.text() == c.title;
    })) << c.title;
    printed.clear();
  }
  outputHooks() = {};
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace carvetra
