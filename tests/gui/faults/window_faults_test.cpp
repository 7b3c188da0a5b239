// Every window that reads or writes an archive, on an archive it may not write and in a
// program folder it may not write: the message each one owes the user, and not one
// byte changed on the disk.
#include <QFileDialog>
#include <QLabel>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <map>

#include "gui/editors/frmallegacartella.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpcertificati.h"
#include "gui/search/frmexpdeleghe.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmnonconsegnati.h"
#include "gui/search/frmnonfirmate.h"
#include "gui/search/frmtrovacertificati.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/search/frmtrovaveicoli.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

// Compared whole, so each character, the "\n\r\n\r" break included, must match what the editors
// and search windows show.
const char* const kAccessMessage =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
// Expected as the second of the two messages an export shows when it cannot write its document.
const char* const kExportFailed =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\xC3\xA0 aperto.";

// Each parameterized test runs once per value; SetUp builds the state the value names before
// taking the snapshot the tests compare against.
enum class Refusal {
  ReadOnlyArchive,  // the archive holds cards, the folder is writable
  ReadOnlyFolder,   // no archive yet, and the folder cannot take one
};

void PrintTo(Refusal r, std::ostream* os) {
  *os << (r == Refusal::ReadOnlyArchive ? "ReadOnlyArchive" : "ReadOnlyFolder");
}

// Ties each archive to its file in the test folder and to the field and value that fullCard writes
// into every card.
struct ArchiveCase {
  Archive archive;
  const char* file;
  FieldName flag;  // set so that a readable archive would put every card on the pending list
  const char* listedValue;
};

// SetUp writes one file per entry in the read-only-archive case, and the editor test walks the
// entries in this order.
const ArchiveCase kArchives[] = {
    {Archive::Veicoli, "Veicoli.pro", "Ricontatta", "S\xC3\xAC"},
    {Archive::Deleghe, "Deleghe.pro", "Firmata", "No"},
    {Archive::Certificati, "2021.pra", "Cancellato", "No"},
};

// Every file and folder under a folder, with the bytes of each file; the log, which
// records the cause of each refusal, aside.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
  // Keyed by path, so two snapshots differ when a file is added, removed or rewritten, and a new
  // empty folder also shows.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.path().filename() != "Carvetra.log")
      files[e.path().string()] = e.is_regular_file() ? test::readBytes(e.path().string()) : "(folder)";
  return files;
}

// Copies layout().size() bytes from data(), so two cards are equal only when every stored byte
// matches.
std::string bytesOf(const Record& r) {
  return std::string(reinterpret_cast<const char*>(r.data()), static_cast<std::size_t>(r.layout().size()));
}

// A card with every field filled: each text field holds its own name, as far as it fits.
Record fullCard(const ArchiveCase& a) {
  Record r(layoutOf(a.archive));
  for (const FieldDef& f : r.layout().fields()) r.setText(FieldName::of(f), f.name);
  // Runs after the loop, so the listing value replaces the field name the loop wrote into the flag
  // field.
  r.setText(a.flag, a.listedValue);
  return r;
}

class WindowFaults : public test::GuiTest, public ::testing::WithParamInterface<Refusal> {
 protected:
  // createEditors runs before any permission change, and the snapshot is taken last, after every
  // archive is written and locked.
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
    if (GetParam() == Refusal::ReadOnlyFolder) {
      test::makeReadOnly(dir.path());
    } else {
      for (const ArchiveCase& a : kArchives) {
        // Three cards, so navigation pressed on card 2 has a card either way; the folder stays
        // writable.
        test::writeArchive(dir.file(a.file), {fullCard(a), fullCard(a), fullCard(a)});
        test::makeReadOnly(dir.file(a.file));
      }
    }
    before = contentsOf(dir.path());
  }

  EditorWindow* editorOf(Archive archive) const {
    if (archive == Archive::Veicoli) return veicoli.get();
    if (archive == Archive::Deleghe) return deleghe.get();
    return certificati.get();
  }

  // The card's fields typed into a new card: the editor shown afresh holds no position.
  static void fillNewCard(EditorWindow* editor, const Record& card) {
    editor->hide();
    activate(editor);
    // Only text fields are typed; fields of other kinds keep what the fresh editor shows.
    for (const FieldDef& f : card.layout().fields())
      if (f.kind == FieldKind::Text)
        editor->field(FieldName::of(f))->setText(QString::fromStdString(card.text(FieldName::of(f))));
  }

  void expectMessage(MsgKind kind, const char* text) {
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, kind);
    EXPECT_EQ(m.text.toStdString(), text);
  }

  std::map<std::string, std::string> before;
};

INSTANTIATE_TEST_SUITE_P(Refusals, WindowFaults, ::testing::Values(Refusal::ReadOnlyArchive, Refusal::ReadOnlyFolder));

struct EditorAction {
  const char* button;
  bool onNewCard;  // the card on screen is new (empty position) instead of card 2
  bool certificatesOnly;
};

TEST_P(WindowFaults, EveryEditorActionGivesTheAccessErrorAndKeepsTheScreen) {
  // cmdSalva and cmdAvanti appear twice: once on card 2 of the archive and once on a new card that
  // has no position.
  const EditorAction actions[] = {
      {"cmdPrimo", false, false},  {"cmdIndietro", false, false}, {"cmdAvanti", false, false},
      {"cmdUltimo", false, false}, {"cmdSalva", false, false},    {"cmdSalva", true, false},
      {"cmdAvanti", true, false},  {"cmdNuovo", false, true},
  };
  for (const ArchiveCase& a : kArchives) {
    EditorWindow* editor = editorOf(a.archive);
    activate(editor);
    for (const EditorAction& action : actions) {
      if (action.certificatesOnly && a.archive != Archive::Certificati) continue;
      SCOPED_TRACE(std::string(a.file) + " " + action.button + (action.onNewCard ? " on a new card" : ""));
      // loadCard with index 1 puts the card at position 2, where every action not on a new card
      // starts.
      if (action.onNewCard)
        fillNewCard(editor, fullCard(a));
      else
        editor->loadCard(fullCard(a), 1);
      // Taken before the click, so the refused action must leave card and position label
      // untouched.
      const Record shown = editor->cardOnScreen();
      const std::string position = child<QLabel>(editor, "lblPosizione")->text().toStdString();

      click(editor, action.button);
      // An editor shows the access text as a critical message, where the search windows show the
      // same text as a plain one.
      expectMessage(MsgKind::Critical, kAccessMessage);
      EXPECT_EQ(bytesOf(editor->cardOnScreen()), bytesOf(shown));
      EXPECT_EQ(child<QLabel>(editor, "lblPosizione")->text().toStdString(), position);
    }
    editor->hide();
  }
  // Checked once, after all three editors and every action.
  EXPECT_EQ(contentsOf(dir.path()), before);
}

TEST_P(WindowFaults, EverySearchGivesThePlainAccessMessageAndStaysOnItsFilters) {
  const std::function<std::unique_ptr<QDialog>()> searches[] = {
      [this] { return open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli); },
      [this] { return open<TfrmTrovaDeleghe>(deleghe.get(), Archive::Deleghe); },
      [this] { return open<TfrmTrovaCertificati>(certificati.get(), Archive::Certificati); },
      // An import reads the other archive the same way.
      [this] { return open<TfrmTrovaVeicoli>(deleghe.get(), Archive::Deleghe); },
      [this] { return open<TfrmTrovaDeleghe>(certificati.get(), Archive::Certificati); },
  };
  for (const auto& openSearch : searches) {
    auto w = openSearch();
    SCOPED_TRACE(w->objectName().toStdString());
    click(w.get(), "btnCerca");
    expectMessage(MsgKind::Plain, kAccessMessage);
    // The filter panel stays shown and the results panel hidden, with Cerca still enabled, so the
    // user can search again.
    EXPECT_TRUE(child(w.get(), "panAvvio")->isVisible());
    EXPECT_FALSE(child(w.get(), "panContainer")->isVisible());
    EXPECT_TRUE(child(w.get(), "btnCerca")->isEnabled());
  }
  EXPECT_EQ(contentsOf(dir.path()), before);
}

// A pending list, unlike the search windows, shows no message when its archive cannot be read, in
// either kind of refusal.
TEST_P(WindowFaults, EveryPendingListOpensEmptyWithoutAMessage) {
  const std::function<std::unique_ptr<QDialog>()> lists[] = {
      [this] { return open<TfrmDaRicontattare>(veicoli.get()); },
      [this] { return open<TfrmNonFirmate>(deleghe.get()); },
      [this] { return open<TfrmNonConsegnati>(certificati.get()); },
  };
  for (const auto& openList : lists) {
    auto w = openList();
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(listed(w.get()).isEmpty());
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_EQ(contentsOf(dir.path()), before);
}

TEST_P(WindowFaults, EveryExportGivesTheExportMessageAndWritesNothing) {
  const struct {
    std::function<std::unique_ptr<QDialog>()> open;
    const char* file;
  } exports[] = {
      {[this] { return open<TfrmExpVeicoli>(veicoli.get()); }, "Veicoli_e_Proprietari.xls"},
      {[this] { return open<TfrmExpDeleghe>(deleghe.get()); }, "Deleghe_per_Demolizioni.xls"},
      {[this] { return open<TfrmExpCertificati>(certificati.get()); }, "Certificati_di_Rottamazione.xls"},
  };
  for (const auto& e : exports) {
    auto w = e.open();
    SCOPED_TRACE(e.file);
    // The preview could not read the archive, and says nothing about it.
    EXPECT_EQ(child<QTableView>(w.get(), "grdRecords")->model()->rowCount(), 0);
    EXPECT_TRUE(messages.empty());

    click(w.get(), "cmdEsporta");
    // Two messages: the question before exporting, then the failure text.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MsgKind::Question);
    EXPECT_EQ(messages[1].kind, MsgKind::Plain);
    EXPECT_EQ(messages[1].text.toStdString(), kExportFailed);
    // Cleared so the next window's messages.empty() check after its preview starts from nothing.
    messages.clear();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir.file(e.file)));
  }
  EXPECT_EQ(contentsOf(dir.path()), before);
}

// Each case of its one test builds its own program folder; the source folder, outside it, holds
// the file to attach.
class AttachmentFaults : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
    test::writeBytes(source.file("verbale.pdf"), "new scan");
    // Replaces the file dialog, so Sfoglia receives the source file's path at once without waiting
    // on the user.
    attachmentFileChooser() = [this](QFileDialog&) { return QString::fromStdString(source.file("verbale.pdf")); };
  }

  test::TempDir source;
  // Taken by the permission restore at the end of each case, so an error there is stored instead
  // of thrown.
  std::error_code ignored;
};

// Sfoglia into a folder that may not be written: nothing is created or replaced, the
// user is told, and the slot keeps the name it had.
TEST_F(AttachmentFaults, AFolderWithoutWritePermissionTakesNoCopy) {
  const struct {
    const char* name;
    bool folderExists;
  } cases[] = {
      {"a read-only program folder, before the attachment folder exists", false},
      {"a read-only attachment folder holding a file of that name", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir program;
    // Points the program at this fresh folder, so the attachment folder under it is the one the
    // window copies into.
    setDataFolder(QString::fromStdString(program.path()));
    const std::string attachments = program.file("Documenti_Allegati");
    // The second case holds an older file of the same name that a copy would replace; the first
    // locks the program folder instead.
    if (c.folderExists) {
      std::filesystem::create_directory(attachments);
      test::writeBytes(attachments + "/verbale.pdf", "old scan");
      test::makeReadOnly(attachments);
    } else {
      test::makeReadOnly(program.path());
    }
    const auto before = contentsOf(program.path());

    auto w = open<TfrmAllegaCartella>(veicoli.get(), Archive::Veicoli);
    click(w.get(), "btnSfoglia01");
    EXPECT_EQ(text(w.get(), "txtFile01").toStdString(), "");
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, MsgKind::Warning);
    EXPECT_EQ(m.text, QString::fromUtf8("Attenzione: non è stato possibile copiare il file nella cartella dei "
                                        "documenti allegati.\n\r\n\rAccertarsi di possedere i privilegi di "
                                        "scrittura nella cartella di installazione del programma."));
    EXPECT_EQ(contentsOf(program.path()), before);
    // Cleared so the next case starts with no message left over.
    messages.clear();
    // Gives the owner back full rights on the attachment folder; in the first case it does not
    // exist, and the error goes to ignored.
    std::filesystem::permissions(attachments, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
}

}  // namespace
}  // namespace carvetra
