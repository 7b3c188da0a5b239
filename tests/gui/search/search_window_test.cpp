/*
 * Drives the vehicle, delegation and certificate search windows on real widgets against archive
 * files written into the fixture's temporary folder. Each test writes cards with
 * test::writeArchive, opens a window through open<W>(owner, mode), types into filter line edits,
 * clicks btnCerca, then reads lstRecords and the labels. A double-click on a line closes the
 * window and loads that card into the editor that opened it. ImportTest checks that when the owner
 * edits a different archive, only a listed set of text fields is copied across. The editors must
 * exist before any window opens, and SetUp arranges that.
 */
#include "gui/search/search_window.h"

#include <QTest>
#include <map>

#include "gui/search/frmtrovacertificati.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/search/frmtrovaveicoli.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

using test::card;

// Adds the three editors to the base fixture, so every test can pass one of them as a window's
// owner.
class SearchWindowTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Runs after GuiTest::SetUp because createEditors builds the certificate editor's archive path
    // from the temporary folder.
    createEditors();
  }

  // Three cards chosen so filters can tell them apart: cards 0 and 2 both hold "Rossi" in the
  // owner and share "Fiat", while card 1 holds "rossi" only in Note.
  std::vector<Record> vehicles() {
    return {card(veicoloLayout(), {{"Proprietario", "Rossi Mario"},
                                   {"Marca", "Fiat"},
                                   {"Modello", "Panda"},
                                   {"Targa", "AB123CD"},
                                   {"Classe", "Autovettura"}}),
            card(veicoloLayout(), {{"Proprietario", "Bianchi Anna"},
                                   {"Marca", "Lancia"},
                                   {"Modello", "Y"},
                                   {"Targa", "CD456EF"},
                                   {"Note", "rossi di sera"}}),
            card(veicoloLayout(), {{"Proprietario", "Mario Rossi"},
                                   {"Marca", "Fiat"},
                                   {"Modello", "Uno"},
                                   {"Targa", "EF789GH"},
                                   {"Classe", "Autocarro"}})};
  }
};

TEST_F(SearchWindowTest, AllFiltersBlankListEveryCardInFileOrder) {
  const auto cards = vehicles();
  test::writeArchive(dir.file("Veicoli.pro"), cards);
  auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  // Before a search the filter panel is shown and the result container hidden, with focus on the
  // first filter, txtClasse.
  EXPECT_TRUE(child(w.get(), "panAvvio")->isVisible());
  EXPECT_FALSE(child(w.get(), "panContainer")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), child(w.get(), "txtClasse"));

  click(w.get(), "btnCerca");
  EXPECT_FALSE(child(w.get(), "panAvvio")->isVisible());
  EXPECT_TRUE(child(w.get(), "panContainer")->isVisible());
  // With no filter typed every card is listed, in the order the archive file stores them.
  EXPECT_EQ(listed(w.get()), QStringList({line(LineFormat::Veicolo, cards[0]), line(LineFormat::Veicolo, cards[1]),
                                          line(LineFormat::Veicolo, cards[2])}));
  EXPECT_EQ(text(w.get(), "lblTrovate"), "Il presente riepilogo contiene 3 schede.");
  // lblConta stays "0" because no non-blank filter was typed.
  EXPECT_EQ(text(w.get(), "lblConta"), "0");
  // No result row is selected after a search, and focus moves to txtTrova.
  EXPECT_EQ(selectedRow(w.get()), -1);
  EXPECT_EQ(QApplication::focusWidget(), child(w.get(), "txtTrova"));
  EXPECT_TRUE(messages.empty());
}

// Matching ignores case but keeps the filter's spaces: "rossi " fits "Rossi Mario" but not "Mario
// Rossi", which ends after "Rossi". The blank-only Modello filter is ignored, so lblConta reads
// "2" and only card 0 passes.
TEST_F(SearchWindowTest, TypedFiltersMustAllOccurInTheirFields) {
  const auto cards = vehicles();
  test::writeArchive(dir.file("Veicoli.pro"), cards);
  auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  type(w.get(), "txtProprietario", "ROSSI ");
  type(w.get(), "txtMarca", "fiat");
  type(w.get(), "txtModello", "   ");
  click(w.get(), "btnCerca");
  EXPECT_EQ(listed(w.get()), QStringList({line(LineFormat::Veicolo, cards[0])}));
  EXPECT_EQ(text(w.get(), "lblConta"), "2");
  EXPECT_EQ(text(w.get(), "lblTrovate"), "Il presente riepilogo contiene 1 schede.");
}

// A filter takes only what the archive can hold. A card stored by an older version with
// "????" for a name it could not hold is not found by typing that name.
TEST_F(SearchWindowTest, AFilterTakesOnlyWhatTheArchiveCanHold) {
  // The fourth card's owner is stored from raw UTF-8 bytes, so it differs from every typed filter.
  auto cards = vehicles();
  cards.push_back(card(veicoloLayout(), {{"Proprietario", "\xD0\x9E\xD0\xBB\xD0\xB5\xD0\xB3"}, {"Targa", "ZZ"}}));
  test::writeArchive(dir.file("Veicoli.pro"), cards);
  auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  auto* owner = child<QLineEdit>(w.get(), "txtProprietario");
  owner->setFocus();
  // Characters the owner field cannot take are dropped as they are typed, which leaves the field
  // empty.
  typeText(owner, QString::fromUtf8("Олег"));
  EXPECT_EQ(owner->text(), "");
  // Pasting drops the same characters and keeps the rest, so the field ends up as "Rossi".
  paste(owner, QString::fromUtf8("Ros李si"));
  EXPECT_EQ(owner->text(), "Rossi");
  click(w.get(), "btnCerca");
  // "Rossi" matches the owners of cards 0 and 2; card 1 holds it only in Note, so it is not
  // listed.
  EXPECT_EQ(listed(w.get()), QStringList({line(LineFormat::Veicolo, cards[0]), line(LineFormat::Veicolo, cards[2])}));
}

TEST_F(SearchWindowTest, DelegationDatesMatchAsText) {
  test::writeArchive(dir.file("Deleghe.pro"), {card(delegaLayout(), {{"Data", "15/03/2021"}, {"Targa", "A1"}}),
                                               card(delegaLayout(), {{"Data", "02/03/2020"}, {"Targa", "A2"}}),
                                               card(delegaLayout(), {{"Data", "20/11/2021"}, {"Targa", "A3"}})});
  // Dates are matched as plain substrings. "2021" fits 15/03/2021 and 20/11/2021, "/03/" fits
  // 15/03/2021 and 02/03/2020, and "/11/2020" fits none, because 20/11/2021 has another year. Each
  // filter gets a fresh window, so no filter is left over from the previous pass.
  for (const auto& [filter, count] : {std::pair{"2021", 2}, std::pair{"/03/", 2}, std::pair{"/11/2020", 0}}) {
    auto w = open<TfrmTrovaDeleghe>(deleghe.get(), Archive::Deleghe);
    type(w.get(), "txtData", filter);
    click(w.get(), "btnCerca");
    EXPECT_EQ(listed(w.get()).size(), count) << filter;
  }
}

// No Deleghe.pro is written, so the search has to create it as an empty file and report 0 cards.
TEST_F(SearchWindowTest, AMissingArchiveIsCreatedEmpty) {
  auto w = open<TfrmTrovaDeleghe>(deleghe.get(), Archive::Deleghe);
  click(w.get(), "btnCerca");
  EXPECT_EQ(text(w.get(), "lblTrovate"), "Il presente riepilogo contiene 0 schede.");
  EXPECT_TRUE(listed(w.get()).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir.file("Deleghe.pro"))));
  EXPECT_EQ(test::readBytes(dir.file("Deleghe.pro")), "");
}

TEST_F(SearchWindowTest, AnUnreadableArchiveKeepsTheFilterPanelWithTheNotice) {
  test::writeArchive(dir.file("Veicoli.pro"), vehicles());
  // A read-only archive makes the search fail to open it.
  test::makeReadOnly(dir.file("Veicoli.pro"));
  auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnCerca");
  // Exactly one plain message is shown, and the window stays on the filter panel with lblAttendere
  // still visible.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MsgKind::Plain);
  EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                                "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                                "installazione del programma."));
  // Checks the separator order "\n\r" twice, which differs from a "\r\n" pair.
  EXPECT_TRUE(messages[0].text.contains("archivio.\n\r\n\rAccertarsi"));
  EXPECT_TRUE(child(w.get(), "panAvvio")->isVisible());
  EXPECT_TRUE(child(w.get(), "lblAttendere")->isVisible());
}

TEST_F(SearchWindowTest, EnterMovesRoundTheTenFiltersAndTheHighlightFollows) {
  auto w = open<TfrmTrovaCertificati>(certificati.get(), Archive::Certificati);
  const QStringList ring = {"NumCert", "Data",          "Marca",        "Modello",   "Targa",
                            "Telaio",  "Consegnatario", "Proprietario", "DataPresa", "Note"};
  // The loop runs to ring.size() inclusive, so the last Return is checked to wrap focus from Note
  // back to NumCert. At each step only the focused filter's "eff" highlight is visible, and the
  // next filter's is hidden.
  for (int i = 0; i <= ring.size(); ++i) {
    const QString field = ring[i % ring.size()];
    ASSERT_EQ(QApplication::focusWidget(), child(w.get(), "txt" + field)) << field.toStdString();
    EXPECT_TRUE(child(w.get(), "eff" + field)->isVisible());
    EXPECT_FALSE(child(w.get(), "eff" + ring[(i + 1) % ring.size()])->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
}

TEST_F(SearchWindowTest, DoubleClickShowsTheCardInItsEditorAndCloses) {
  auto cards = vehicles();
  // Card 1 gets a flag, an attachment name and a phone number, to check that each kind of control
  // is filled on loading.
  cards[1].setText("Ricontatta", kSi);
  cards[1].setText("File02", "foto.jpg");
  cards[1].setText("TelCasa", "075 1");
  test::writeArchive(dir.file("Veicoli.pro"), cards);
  auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnCerca");
  // Loading closes the window and empties its list; lblPosizione shows the card's 1-based place in
  // the file, here 2 for row 1.
  doubleClickLine(w.get(), 1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(listed(w.get()).isEmpty());
  EXPECT_EQ(text(veicoli.get(), "txtProprietario"), "Bianchi Anna");
  EXPECT_EQ(text(veicoli.get(), "txtTelCasa"), "075 1");
  EXPECT_EQ(text(veicoli.get(), "lblFile02"), "foto.jpg");
  EXPECT_TRUE(child<QCheckBox>(veicoli.get(), "chkRicontatta")->isChecked());
  EXPECT_EQ(text(veicoli.get(), "lblPosizione"), "2");
}

TEST_F(SearchWindowTest, ShowingADelegationFillsTheEditorsFieldsNotTheFilters) {
  // The delegation search, owned by the delegation editor, has a txtData of its own.
  test::writeArchive(dir.file("Deleghe.pro"),
                     {card(delegaLayout(), {{"Data", "15/03/2021"}, {"Luogo", "Perugia"}, {"Firmata", kSi}})});
  auto w = open<TfrmTrovaDeleghe>(deleghe.get(), Archive::Deleghe);
  type(w.get(), "txtData", "2021");
  click(w.get(), "btnCerca");
  doubleClickLine(w.get(), 0);
  EXPECT_EQ(text(deleghe.get(), "txtData"), "15/03/2021");
  EXPECT_EQ(text(deleghe.get(), "txtLuogo"), "Perugia");
  EXPECT_TRUE(child<QCheckBox>(deleghe.get(), "chkFirmata")->isChecked());
  EXPECT_EQ(text(w.get(), "txtData"), "2021");
}

// Both lines read the same, so each row must load the card at its own index rather than one found
// by its text.
TEST_F(SearchWindowTest, CardsWithEqualLinesEachLoadThemselves) {
  // The owners differ only after the 28 characters the line shows.
  const std::string prefix = "Amministrazione Condominiale ";
  std::vector<Record> cards;
  for (const char* tail : {"Alfa", "Beta"}) {
    cards.push_back(card(veicoloLayout(), {{"Proprietario", prefix + tail},
                                           {"Marca", "Fiat"},
                                           {"Modello", "Uno"},
                                           {"Targa", "AB123CD"},
                                           {"TelCasa", tail}}));
  }
  test::writeArchive(dir.file("Veicoli.pro"), cards);
  // The order 0, 1, 0 checks that going back to the first card after the second still loads the
  // first.
  for (int row : {0, 1, 0}) {
    auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
    click(w.get(), "btnCerca");
    ASSERT_EQ(listed(w.get())[0], listed(w.get())[1]);
    doubleClickLine(w.get(), row);
    EXPECT_EQ(text(veicoli.get(), "txtTelCasa"), row == 0 ? "Alfa" : "Beta");
    EXPECT_EQ(text(veicoli.get(), "lblPosizione"), QString::number(row + 1));
  }
}

TEST_F(SearchWindowTest, ADoubleClickAwayFromTheLinesOrWithoutACallingEditorLoadsNothing) {
  test::writeArchive(dir.file("Veicoli.pro"), vehicles());
  {
    auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
    click(w.get(), "btnCerca");
    auto* view = child<QListView>(w.get(), "lstRecords");
    // A double-click below the last line closes the window without loading anything.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, view->viewport()->height() - 5));
    EXPECT_FALSE(w->isVisible());
  }
  {
    // With no mode the window has no calling editor, so a double-click on a real line also loads
    // nothing.
    auto w = open<TfrmTrovaVeicoli>(veicoli.get());
    click(w.get(), "btnCerca");
    doubleClickLine(w.get(), 0);
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_EQ(text(veicoli.get(), "txtTarga"), "");
  EXPECT_EQ(text(veicoli.get(), "lblPosizione"), "");
  // Neither case may show a message.
  EXPECT_TRUE(messages.empty());
}

// Fills every text control of an editor with a mark and returns what each then shows,
// so that a test sees which ones an import changed.
std::map<std::string_view, QString> markTextFields(EditorWindow* editor, const RecordLayout& layout) {
  std::map<std::string_view, QString> shown;
  for (const FieldDef& f : layout.fields()) {
    if (f.kind != FieldKind::Text) continue;
    auto* field = test::GuiTest::child<QLineEdit>(editor, "txt" + qstr(f.name));
    field->setText("prima");
    // Stores what the field then shows rather than "prima", because a field whose maxLength is
    // under five characters cuts the mark.
    shown[f.name] = field->text();
  }
  return shown;
}

// A card with every text field filled with its own name (cut to the capacity).
Record fullCard(const RecordLayout& layout) {
  Record r(layout);
  for (const FieldDef& f : layout.fields())
    if (f.kind == FieldKind::Text) r.setText(FieldName::of(f), "x" + std::string(f.name));
  return r;
}

// One import direction; fields lists the target's text fields that must take the chosen card's
// values.
struct ImportCase {
  const char* name;
  bool fromVehicles;  // the vehicle search into delegations, else the delegation search into certificates
  std::vector<std::string> fields;
};

// gtest uses this to name each parameter in test names and failure output.
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class ImportTest : public SearchWindowTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportTest, CopiesOnlyTheListedFieldsOfTheChosenCard) {
  const ImportCase& c = GetParam();
  // The source layout and archive belong to the search window, and target is the editor that opens
  // it and receives the card.
  const RecordLayout& source = c.fromVehicles ? veicoloLayout() : delegaLayout();
  EditorWindow* target = c.fromVehicles ? static_cast<EditorWindow*>(deleghe.get()) : certificati.get();
  const RecordLayout& targetLayout = c.fromVehicles ? delegaLayout() : certificatoLayout();
  const std::string archive = c.fromVehicles ? "Veicoli.pro" : "Deleghe.pro";

  // Two cards with equal lines: the second, chosen, is the one copied.
  Record decoy = fullCard(source);
  // The decoy gets other values in fields its line does not show. If it were loaded by mistake,
  // any of these fields that gets copied would give it away. Names absent from the source layout
  // are skipped, because find returns nothing for them.
  for (std::string_view field : {"TelCasa", "DataNascPro", "LuogoNascCon", "Impresa"})
    if (const auto i = source.find(field)) decoy.setText(*i, "decoy");
  const Record chosen = fullCard(source);
  test::writeArchive(dir.file(archive), {decoy, chosen});
  // Loading a blank card at index 6 puts the target at position 7. The import must keep that
  // position instead of taking the chosen card's position of 2.
  target->loadCard(Record(targetLayout), 6);
  const auto before = markTextFields(target, targetLayout);
  // An attachment name and a flag are set so the test can check that the import leaves non-text
  // controls alone.
  child<QLabel>(target, "lblFile01")->setText("mio.pdf");
  child<QCheckBox>(target, c.fromVehicles ? "chkFirmata" : "chkCancellato")->setChecked(true);

  // The editor that opens the search is the one the card goes into.
  std::unique_ptr<QDialog> w;
  // The mode names the target's archive, which differs from the archive being searched.
  if (c.fromVehicles)
    w = open<TfrmTrovaVeicoli>(target, Archive::Deleghe);
  else
    w = open<TfrmTrovaDeleghe>(target, Archive::Certificati);
  click(w.get(), "btnCerca");
  doubleClickLine(w.get(), 1);
  EXPECT_FALSE(w->isVisible());

  // Each listed field must show the chosen card's text, and every other text field must keep the
  // value recorded before the import.
  for (const FieldDef& f : targetLayout.fields()) {
    if (f.kind != FieldKind::Text) continue;
    const bool copied = std::find(c.fields.begin(), c.fields.end(), f.name) != c.fields.end();
    const QString expected = copied ? QString::fromStdString(chosen.text(FieldName::of(f))) : before.at(f.name);
    EXPECT_EQ(text(target, "txt" + qstr(f.name)), expected) << f.name;
  }
  EXPECT_EQ(text(target, "lblPosizione"), "7");
  EXPECT_EQ(target->position(), 7);
  EXPECT_EQ(text(target, "lblFile01"), "mio.pdf");
  EXPECT_TRUE(child<QCheckBox>(target, c.fromVehicles ? "chkFirmata" : "chkCancellato")->isChecked());
  // The editor for the searched archive itself must receive nothing.
  EXPECT_EQ(text(c.fromVehicles ? static_cast<QWidget*>(veicoli.get()) : deleghe.get(), "txtMarca"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ImportTest,
    ::testing::Values(
        ImportCase{"intoDelegations", true, {"Classe",      "Marca",      "Modello",      "Targa",       "Telaio",
                                             "Imm",         "Parti",      "Proprietario", "DataNascPro", "LuogoNascPro",
                                             "ProvNascPro", "CodFiscPro", "ComuneResPro", "ProvResPro",  "CapResPro",
                                             "ViaPro",      "TipoDocPro", "NumDocPro",    "EnteRilPro",  "DataRilPro",
                                             "DataScaPro"}},
        ImportCase{"intoCertificates",
                   false,
                   {"Classe",        "Marca",         "Modello",      "Targa",        "Telaio",      "Imm",
                    "Parti",         "Consegnatario", "DataNascCon",  "LuogoNascCon", "ProvNascCon", "CodFiscCon",
                    "ComuneResCon",  "ProvResCon",    "CapResCon",    "ViaCon",       "TipoDocCon",  "NumDocCon",
                    "EnteRilCon",    "DataRilCon",    "DataScaCon",   "Proprietario", "DataNascPro", "LuogoNascPro",
                    "ProvNascPro",   "CodFiscPro",    "ComuneResPro", "ProvResPro",   "CapResPro",   "ViaPro",
                    "TipoDocPro",    "NumDocPro",     "EnteRilPro",   "DataRilPro",   "DataScaPro",  "Impresa",
                    "Autorizzazione"}}));

// The certificate search reads the archive that createEditors set on the certificate editor, here
// 2021.pra. "ab1" matches "AB123CD" regardless of case, and the card is the second in the file, so
// lblPosizione reads "2".
TEST_F(SearchWindowTest, TheCertificateSearchReadsTheYearOpenInTheEditor) {
  const Record cert = card(certificatoLayout(), {{"NumCert", "3"}, {"Targa", "AB123CD"}, {"Cancellato", kNo}});
  test::writeArchive(dir.file("2021.pra"), {card(certificatoLayout(), {{"NumCert", "1"}}), cert});
  auto w = open<TfrmTrovaCertificati>(certificati.get(), Archive::Certificati);
  type(w.get(), "txtTarga", "ab1");
  click(w.get(), "btnCerca");
  ASSERT_EQ(listed(w.get()), QStringList({line(LineFormat::Certificato, cert)}));
  doubleClickLine(w.get(), 0);
  EXPECT_EQ(text(certificati.get(), "txtNumCert"), "3");
  EXPECT_EQ(text(certificati.get(), "lblPosizione"), "2");
  EXPECT_FALSE(child<QCheckBox>(certificati.get(), "chkCancellato")->isChecked());
}

TEST_F(SearchWindowTest, ResultItemsAreCourierNewTwelveAndSixteenHundredWide) {
  test::writeArchive(dir.file("Veicoli.pro"), vehicles());
  auto w = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnCerca");
  auto* view = child<QListView>(w.get(), "lstRecords");
  // Font, width and colour are item data on each row.
  const QModelIndex first = view->model()->index(0, 0);
  const QFont font = first.data(Qt::FontRole).value<QFont>();
  EXPECT_EQ(font.family(), "Courier New");
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_EQ(first.data(Qt::SizeHintRole).toSize().width(), 1600);
  EXPECT_EQ(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(w->windowTitle(), " Trova veicoli e proprietari in archivio");
  EXPECT_EQ(w->size(), QSize(862, 560));
}

}  // namespace
}  // namespace carvetra
