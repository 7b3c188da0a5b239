/*
 * Tests the attachments window on real widgets, opened over the vehicle, delegation and
 * certificate editors that the GuiTest fixture creates. Each test loads the window from one editor
 * with loadFrom, after setCaller when a caller is given, then shows it. The window's three slots
 * mirror the editor's lblFileNN and lblDescNN labels. Sfoglia asks attachmentFileChooser for a
 * path instead of showing the file dialog and copies that file into Documenti_Allegati under the
 * fixture's dir. Applica writes the slots back to the caller's editor, while questions and opened
 * files go to the fixture's answers, messages and opened lists.
 */
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "gui/editors/frmallegacartella.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

// Expected overwrite question, compared through QString::fromUtf8, so these bytes are UTF-8; the
// CRLF pairs are part of the text the window must show.
const char* const kAskOverwrite =
    "Attenzione: nella cartella dei documenti allegati \xC3\xA8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?";

class AttachmentsTest : public test::GuiTest {
 protected:
  // After the base setup and the editors exist, source is a second temporary folder, apart from
  // the data folder, holding verbale.pdf with "new scan" so that copies can be told from older
  // files.
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
    source.emplace();
    test::writeBytes(source->file("verbale.pdf"), "new scan");
  }

  // The order matters: the caller is set before loadFrom reads the editor, and the window is made
  // active so that clicks and keys reach it. With std::nullopt no caller is set, and Applica then
  // keeps the window open.
  std::unique_ptr<TfrmAllegaCartella> openFor(EditorWindow* editor, std::optional<Archive> caller) {
    auto w = std::make_unique<TfrmAllegaCartella>(editor);
    if (caller) w->setCaller(*caller);
    w->loadFrom(editor);
    w->show();
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  // Writes the six editor labels in the order file 1 to 3, then description 1 to 3; values must
  // hold at least six entries.
  void setLabels(EditorWindow* editor, const QStringList& values) {
    const QStringList names = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    for (int i = 0; i < names.size(); ++i) child<QLabel>(editor, names[i])->setText(values[i]);
  }
  // Reads the same six labels in the same order as setLabels, so the two lists compare directly.
  QStringList labels(EditorWindow* editor) {
    QStringList values;
    for (const char* name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
      values << text(editor, name);
    return values;
  }
  // The dialog answers with this file; the dialog it was handed is kept for a look.
  void choose(const std::string& path) {
    attachmentFileChooser() = [this, path](QFileDialog& dialog) {
      dialogTitle = dialog.windowTitle();
      dialogFilters = dialog.nameFilters();
      return QString::fromStdString(path);
    };
  }
  // Path of a file inside the attachment folder of the fixture's data folder.
  std::string inFolder(const std::string& name) const { return dir.file("Documenti_Allegati/" + name); }

  std::optional<test::TempDir> source;
  QString dialogTitle;
  QStringList dialogFilters;
};

// Labels are trimmed into the slots: "  scansione.pdf " shows as "scansione.pdf". Only a slot with
// a file name enables its Apri button, and the name itself can't be typed.
TEST_F(AttachmentsTest, TheSlotsShowTheEditorsAttachmentsAndOnlyNamedOnesOpen) {
  setLabels(deleghe.get(), {"", "  scansione.pdf ", "", "", " Delega firmata ", ""});
  auto w = openFor(deleghe.get(), Archive::Deleghe);
  EXPECT_EQ(text(w.get(), "txtFile02"), "scansione.pdf");
  EXPECT_EQ(text(w.get(), "txtDesc02"), "Delega firmata");
  EXPECT_FALSE(child(w.get(), "btnApri01")->isEnabled());
  EXPECT_TRUE(child(w.get(), "btnApri02")->isEnabled());
  EXPECT_FALSE(child(w.get(), "btnApri03")->isEnabled());
  EXPECT_TRUE(child<QLineEdit>(w.get(), "txtFile02")->isReadOnly());
  EXPECT_EQ(w->windowTitle(), " Allega file");
}

// Slot 3 is used to show that any slot copies. The chooser hook records the dialog's title and
// filters, and the copy must hold the source's bytes.
TEST_F(AttachmentsTest, SfogliaCopiesTheChosenFileIntoTheAttachmentFolder) {
  choose(source->file("verbale.pdf"));
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnSfoglia03");
  EXPECT_EQ(dialogTitle, "Selezionare il file da allegare:");
  EXPECT_EQ(dialogFilters, QStringList({"Tutti i file (*.*)"}));
  EXPECT_EQ(text(w.get(), "txtFile03"), "verbale.pdf");
  EXPECT_TRUE(child(w.get(), "btnApri03")->isEnabled());
  EXPECT_EQ(test::readBytes(inFolder("verbale.pdf")), "new scan");
  EXPECT_TRUE(messages.empty());
}

// The dialog starts in the user's documents, not in the program folder, and then, while
// the program runs, in the folder of the last file attached, in any later window too.
TEST_F(AttachmentsTest, TheFileDialogStartsInTheDocumentsThenInTheLastFoldersUsed) {
  // One entry per dialog shown, holding the folder it started in.
  QStringList folders;
  QString answer = QString::fromStdString(source->file("verbale.pdf"));
  attachmentFileChooser() = [&](QFileDialog& dialog) {
    folders << dialog.directory().absolutePath();
    return answer;
  };
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder where the platform has no documents folder, as the window is
  // expected to.
  if (!QFileInfo(documents).isDir()) documents = QDir::homePath();
  const QString sourceFolder = QDir(QString::fromStdString(source->path())).absolutePath();
  {
    auto w = openFor(veicoli.get(), Archive::Veicoli);
    click(w.get(), "btnSfoglia01");
    // The second dialog still starts in the source folder, so a cancelled dialog doesn't change
    // the remembered folder.
    answer.clear();  // the user cancels: the folder stays the last one used
    click(w.get(), "btnSfoglia02");
  }
  // A new window on a different editor still starts in the source folder, so the folder is
  // remembered beyond one window.
  auto w = openFor(deleghe.get(), Archive::Deleghe);
  click(w.get(), "btnSfoglia01");
  // Three dialogs were shown: first one of the old window, the cancelled one, then the first one
  // of the new window.
  ASSERT_EQ(folders.size(), 3);
  EXPECT_EQ(folders[0], QDir(documents).absolutePath());
  // dataFolder() ends in a slash, hence the appended '/'.
  EXPECT_NE(folders[0] + '/', dataFolder());
  EXPECT_EQ(folders[1], sourceFolder);
  EXPECT_EQ(folders[2], sourceFolder);
}

TEST_F(AttachmentsTest, AFileOfTheSameNameIsReplacedOnlyOnYes) {
  QDir().mkpath(QString::fromStdString(dir.file("Documenti_Allegati")));
  choose(source->file("verbale.pdf"));
  // No is tried first, then Yes. The old file is rewritten each pass, so each answer meets the
  // same clash.
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    test::writeBytes(inFolder("verbale.pdf"), "old scan");
    answers = {answer};
    messages.clear();
    auto w = openFor(certificati.get(), Archive::Certificati);
    click(w.get(), "btnSfoglia01");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Question);
    EXPECT_EQ(messages[0].text, QString::fromUtf8(kAskOverwrite));
    // Whatever the answer, the slot names the file, and only the file's content shows which answer
    // won.
    EXPECT_EQ(text(w.get(), "txtFile01"), "verbale.pdf");
    EXPECT_EQ(test::readBytes(inFolder("verbale.pdf")), answer == QMessageBox::Yes ? "new scan" : "old scan");
  }
}

// The card keeps names in Windows-1252: a file whose name has other characters is
// copied under the name the card can keep, so that "Apri" finds it.
TEST_F(AttachmentsTest, ANameTheCardCannotHoldIsCopiedUnderTheNameItCan) {
  // Each of the eight Cyrillic letters becomes "_", so "документ.pdf" is stored as "________.pdf".
  const QString stored = "________.pdf";
  test::writeBytes(source->file("документ.pdf"), "scan");
  choose(source->file("документ.pdf"));
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnSfoglia01");
  EXPECT_EQ(text(w.get(), "txtFile01"), stored);
  EXPECT_EQ(test::readBytes(inFolder("________.pdf")), "scan");
  EXPECT_TRUE(messages.empty());
  click(w.get(), "btnApri01");
  EXPECT_EQ(opened, std::vector<QString>{QString::fromStdString(inFolder("________.pdf"))});
  // "李" can't be kept either, and the description reaches the editor as "Verbale", with no
  // trailing blank.
  paste(child(w.get(), "txtDesc01"), QString::fromUtf8("Verbale 李"));
  click(w.get(), "btnApplica");
  EXPECT_EQ(labels(veicoli.get()), QStringList({stored, "", "", "Verbale", "", ""}));

  // Another name that the card keeps the same way meets the overwrite question.
  test::writeBytes(source->file("протокол.pdf"), "other scan");
  // "протокол.pdf" also has eight letters, so it maps to the same stored name and meets the
  // question as a clash.
  choose(source->file("протокол.pdf"));
  answers = {QMessageBox::No};
  auto again = openFor(deleghe.get(), Archive::Deleghe);
  click(again.get(), "btnSfoglia02");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QString::fromUtf8(kAskOverwrite));
  EXPECT_EQ(text(again.get(), "txtFile02"), stored);
  EXPECT_EQ(test::readBytes(inFolder("________.pdf")), "scan");
}

// Choosing the copy that is already in the folder must leave its bytes as they were.
TEST_F(AttachmentsTest, ChoosingTheFileAlreadyInTheFolderKeepsItWhole) {
  QDir().mkpath(QString::fromStdString(dir.file("Documenti_Allegati")));
  test::writeBytes(inFolder("verbale.pdf"), "the only copy");
  choose(inFolder("verbale.pdf"));
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnSfoglia01");
  EXPECT_EQ(text(w.get(), "txtFile01"), "verbale.pdf");
  EXPECT_EQ(test::readBytes(inFolder("verbale.pdf")), "the only copy");
}

TEST_F(AttachmentsTest, ACancelledDialogChangesNothing) {
  setLabels(veicoli.get(), {"a.pdf", "", "", "prima", "", ""});
  choose("");
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnSfoglia01");
  EXPECT_EQ(text(w.get(), "txtFile01"), "a.pdf");
  // A cancel doesn't even create the attachment folder.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.file("Documenti_Allegati"))));
}

// The copy happens at Sfoglia, so Annulla can't undo it; it only keeps the slots off the editor.
TEST_F(AttachmentsTest, AnnullaLeavesTheEditorAsItWasThoughTheFileIsCopied) {
  setLabels(deleghe.get(), {"a.pdf", "", "", "prima", "", ""});
  choose(source->file("verbale.pdf"));
  auto w = openFor(deleghe.get(), Archive::Deleghe);
  click(w.get(), "btnSfoglia01");
  type(w.get(), "txtDesc01", " nuova");
  click(w.get(), "btnAnnulla");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(labels(deleghe.get()), QStringList({"a.pdf", "", "", "prima", "", ""}));
  EXPECT_EQ(test::readBytes(inFolder("verbale.pdf")), "new scan");
}

// A large file is copied off the windows' thread, under a window that shows how far the
// copy has gone; the window goes once the file is whole in the folder.
TEST_F(AttachmentsTest, ALargeFileIsCopiedUnderAProgressWindow) {
  const std::string big = source->file("filmato.mp4");
  test::writeBytes(big, "inizio");
  // Grows the file to 64 MiB (67,108,864 bytes) so that the window treats it as large.
  ASSERT_EQ(::truncate(big.c_str(), std::int64_t{64} << 20), 0);
  choose(big);
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  QStringList seen;
  QTimer watch;
  // The zero-interval timer fires inside the nested loops that the click runs. Each modal window
  // other than the attachments window is recorded once by name and title, and is checked for its
  // progress bar and Annulla button.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != w.get() && !seen.contains(modal->objectName())) {
      seen << modal->objectName() << modal->windowTitle();
      EXPECT_NE(modal->findChild<QProgressBar*>("prgCopia"), nullptr);
      EXPECT_NE(modal->findChild<QPushButton*>("btnAnnulla"), nullptr);
    }
  });
  watch.start(0);
  click(w.get(), "btnSfoglia01");
  watch.stop();
  // Exactly one progress window appears during the copy.
  EXPECT_EQ(seen, QStringList({"frmCopiaAllegato", " Copia del file allegato"}));
  EXPECT_EQ(text(w.get(), "txtFile01"), "filmato.mp4");
  EXPECT_EQ(std::filesystem::file_size(inFolder("filmato.mp4")), std::uintmax_t{64} << 20);
  EXPECT_TRUE(messages.empty());
}

// "Annulla" stops the copy: nothing of it stays in the folder, not even its temporary
// file, and the slot keeps what it named before, without a word.
TEST_F(AttachmentsTest, AnnullaStopsALargeCopyAndLeavesNothingBehind) {
  const std::string big = source->file("filmato.mp4");
  test::writeBytes(big, "inizio");
  // 1 GiB keeps the copy running long enough for the timer to press Annulla on the progress
  // window.
  ASSERT_EQ(::truncate(big.c_str(), std::int64_t{1} << 30), 0);
  choose(big);
  setLabels(veicoli.get(), {"a.pdf", "", "", "", "", ""});
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  bool pressed = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Presses Annulla only once, on the first tick that finds the progress window.
    if (pressed || !modal || modal->objectName() != "frmCopiaAllegato") return;
    pressed = true;
    QTest::mouseClick(modal->findChild<QPushButton*>("btnAnnulla"), Qt::LeftButton);
  });
  watch.start(0);
  click(w.get(), "btnSfoglia01");
  watch.stop();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(text(w.get(), "txtFile01"), "a.pdf");
  // The folder exists but is empty: neither the partial copy nor any temporary file is left.
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("Documenti_Allegati")));
  EXPECT_TRUE(messages.empty());
}

// editor indexes the editors array of the test below.
struct ApplyCase {
  Archive caller;
  int editor;  // 0 vehicles, 1 delegations, 2 certificates
};

// gtest prints each case by its archive name.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << archiveName(c.caller); }

class ApplyTest : public AttachmentsTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTest, ApplicaWritesTheSlotsBackToTheEditorOfTheMode) {
  EditorWindow* editors[] = {veicoli.get(), deleghe.get(), certificati.get()};
  EditorWindow* editor = editors[GetParam().editor];
  setLabels(editor, {"a.pdf", "b.pdf", "", "prima", "seconda", ""});
  auto w = openFor(editor, GetParam().caller);
  // imgCancella01 empties slot 1 and disables its Apri.
  click(w.get(), "imgCancella01");
  EXPECT_EQ(text(w.get(), "txtFile01"), "");
  EXPECT_FALSE(child(w.get(), "btnApri01")->isEnabled());
  type(w.get(), "txtDesc03", "terza  ");
  // Edits stay in the window until Applica.
  EXPECT_EQ(labels(editor), QStringList({"a.pdf", "b.pdf", "", "prima", "seconda", ""}));

  click(w.get(), "btnApplica");
  EXPECT_FALSE(w->isVisible());
  // Slot 1 is cleared and "terza  " arrives trimmed as "terza".
  EXPECT_EQ(labels(editor), QStringList({"", "b.pdf", "", "prima", "seconda", "terza"}));
  // The other two editors stay untouched, so Applica writes only to the editor of its mode.
  for (EditorWindow* other : editors) {
    if (other != editor) {
      EXPECT_EQ(labels(other), QStringList({"", "", "", "", "", ""}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ApplyTest,
                         ::testing::Values(ApplyCase{Archive::Veicoli, 0}, ApplyCase{Archive::Deleghe, 1},
                                           ApplyCase{Archive::Certificati, 2}));

TEST_F(AttachmentsTest, ApplicaWithoutACallingEditorKeepsTheWindowOpen) {
  auto w = openFor(veicoli.get(), std::nullopt);
  type(w.get(), "txtDesc01", "x");
  click(w.get(), "btnApplica");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(veicoli.get(), "lblDesc01"), "");
}

// Only the last part of a name counts: "../../etc/passwd" opens folder + "passwd", and a name with
// backslashes opens folder + "win.ini".
TEST_F(AttachmentsTest, ApriOpensOnlyFilesInsideTheAttachmentFolder) {
  const QString folder = QString::fromStdString(dir.file("Documenti_Allegati/"));
  setLabels(veicoli.get(), {"foto 1.jpg", "../../etc/passwd", "..\\..\\Windows\\win.ini", "", "", ""});
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  click(w.get(), "btnApri01");
  click(w.get(), "btnApri02");
  click(w.get(), "btnApri03");
  EXPECT_EQ(opened, (std::vector<QString>{folder + "foto 1.jpg", folder + "passwd", folder + "win.ini"}));

  opened.clear();
  // ".." has no file part left, so nothing is opened.
  setLabels(veicoli.get(), {"..", "", "", "", "", ""});
  auto parent = openFor(veicoli.get(), Archive::Veicoli);
  click(parent.get(), "btnApri01");
  EXPECT_TRUE(opened.empty());
}

TEST_F(AttachmentsTest, TabGoesThroughEachSlotThenApplicaThenAnnulla) {
  setLabels(veicoli.get(), {"a.pdf", "b.pdf", "c.pdf", "", "", ""});
  auto w = openFor(veicoli.get(), Archive::Veicoli);
  QStringList order;
  QWidget* at = child(w.get(), "txtFile01");
  at->setFocus();
  // Records the focused widget before each Tab: 14 stops, four per slot plus Applica and Annulla.
  for (int i = 0; i < 14; ++i) {
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, QStringList({"txtFile01", "btnSfoglia01", "btnApri01", "txtDesc01", "txtFile02", "btnSfoglia02",
                                "btnApri02", "txtDesc02", "txtFile03", "btnSfoglia03", "btnApri03", "txtDesc03",
                                "btnApplica", "btnAnnulla"}));
}

}  // namespace
}  // namespace carvetra
