// A disk that fills up under a save, an export or an attachment: the user is told that
// the disk is full (not to look for write permissions), and nothing half-written stays.
#include <QTimer>
#include <filesystem>
#include <set>

#include "gui/search/frmexpveicoli.h"
#include "support/file_size_limit.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;

// Compared through QString::fromUtf8 in expectDiskFullMessage, so the escaped bytes here must stay
// UTF-8.
const char* const kDiskFull =
    "Attenzione: il disco \xC3\xA8 pieno e non \xC3\xA8 stato possibile salvare i dati.\r\n\r\n"
    "Liberare spazio sul disco e riprovare.";

class DiskFullTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Every test in this fixture uses the editors, so they are made once here, after the base
    // setup.
    createEditors();
  }
  // The program's temporary files left in a folder.
  static std::set<std::string> temporaries(const std::string& folder) {
    // An empty set for a folder that does not exist, such as an attachments folder never created,
    // instead of the exception a directory_iterator over a missing path would throw.
    std::set<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().starts_with(".carvetra-")) names.insert(e.path().filename().string());
    return names;
  }
  void expectDiskFullMessage() {
    // Only the last message shown is checked; the ASSERT returns from this helper when no message
    // was shown at all.
    ASSERT_FALSE(messages.empty());
    const ShownMessage& m = messages.back();
    EXPECT_EQ(m.kind, MsgKind::Warning);
    EXPECT_EQ(m.text, QString::fromUtf8(kDiskFull));
    EXPECT_EQ(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
};

TEST_F(DiskFullTest, ASaveThatDoesNotFitSaysTheDiskIsFull) {
  test::writeArchive(dir.file("Veicoli.pro"), {test::card(veicoloLayout(), {{"Targa", "AA111AA"}})});
  veicoli->show();
  for (FieldName f : std::initializer_list<FieldName>{"Marca", "Modello", "Targa", "Proprietario"})
    veicoli->field(f)->setText("x");
  {
    // Room for what is there, not for one more card.
    test::FileSizeLimit full(3378 + 1000);
    click(veicoli.get(), "cmdSalva");
  }
  expectDiskFullMessage();
  EXPECT_EQ(text(veicoli.get(), "lblPosizione"), "");
  // Still 3378 bytes: the failed save neither appended part of a card nor shortened the archive.
  EXPECT_EQ(fs::file_size(dir.file("Veicoli.pro")), 3378u);
}

TEST_F(DiskFullTest, AnExportThatDoesNotFitSaysTheDiskIsFullAndLeavesNoTemporaryFile) {
  test::writeArchive(dir.file("Veicoli.pro"), test::exportSampleCards());
  // A prior export that the failed one must leave exactly as it was.
  test::writeBytes(dir.file("Veicoli_e_Proprietari.xls"), "earlier export");
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  {
    test::FileSizeLimit full(512);
    click(w.get(), "cmdEsporta");
  }
  expectDiskFullMessage();
  EXPECT_EQ(test::readBytes(dir.file("Veicoli_e_Proprietari.xls")), "earlier export");
  EXPECT_EQ(temporaries(dir.path()), std::set<std::string>{});
  // Nothing opened: a failed export is not handed on to be viewed.
  EXPECT_TRUE(opened.empty());
}

TEST_F(DiskFullTest, AnAttachmentThatDoesNotFitSaysTheDiskIsFullAndIsNotNamed) {
  test::TempDir source;
  // 256 KiB to copy against the 64 KiB limit below, so the copy cannot finish.
  test::writeBytes(source.file("verbale.pdf"), std::string(256 * 1024, 'p'));
  attachmentFileChooser() = [&](QFileDialog&) { return QString::fromStdString(source.file("verbale.pdf")); };
  auto w = open<TfrmAllegaCartella>(veicoli.get(), Archive::Veicoli);
  {
    test::FileSizeLimit full(64 * 1024);
    click(w.get(), "btnSfoglia01");
  }
  expectDiskFullMessage();
  EXPECT_EQ(text(w.get(), "txtFile01"), "");
  EXPECT_FALSE(fs::exists(dir.file("Documenti_Allegati/verbale.pdf")));
  EXPECT_EQ(temporaries(dir.file("Documenti_Allegati")), std::set<std::string>{});
}

}  // namespace
}  // namespace carvetra
