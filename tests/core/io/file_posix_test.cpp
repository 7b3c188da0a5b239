// Files in a folder that anyone may change: links planted under the program's names,
// long names, and what a program killed half-way through a write leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/archive/archive_file.h"
#include "core/io/file.h"
#include "core/io/whole_file.h"
#include "core/search/export_document.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

ExportTable vehicles(int count) {
  ExportTable table(expVeicoli());
  Record r(veicoloLayout());
  r.setText("Marca", "Fiat");
  r.setText("Note", std::string(250, 'n'));
  r.setText("Questioni", std::string(250, 'q'));
  for (int i = 0; i < count; ++i) {
    r.setText("Targa", "AB" + std::to_string(i));
    table.addCard(r.data());
  }
  return table;
}

TEST(PlantedLinks, TheExportReplacesALinkAndLeavesItsTargetAlone) {
  TempDir program;
  TempDir elsewhere;
  const std::string target = program.file("Veicoli_e_Proprietari.xls");
  writeBytes(elsewhere.file("contabilita.xls"), "someone else's sheet");
  fs::create_symlink(elsewhere.file("contabilita.xls"), target);

  std::string error;
  ASSERT_TRUE(writeExport(target, vehicles(3), &error)) << error;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_NE(readBytes(target).find("AB2"), std::string::npos);
  EXPECT_EQ(readBytes(elsewhere.file("contabilita.xls")), "someone else's sheet");
  EXPECT_EQ(namesIn(program.path()), std::vector<std::string>{"Veicoli_e_Proprietari.xls"});
}

TEST(PlantedLinks, AMissingArchiveIsCreatedInTheFolderNotWhereADanglingLinkPoints) {
  TempDir program;
  TempDir elsewhere;
  const std::string archive = program.file("Deleghe.pro");
  fs::create_symlink(elsewhere.file("nuovo.pro"), archive);

  EXPECT_EQ(countCards(archive, delegaLayout().size()), 0);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(archive)));
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
  EXPECT_EQ(namesIn(program.path()), std::vector<std::string>{"Deleghe.pro"});
}

TEST(PlantedLinks, AnArchiveLinkedToAnExistingFileKeepsWorkingThroughTheLink) {
  TempDir program;
  TempDir elsewhere;
  const std::string archive = program.file("Veicoli.pro");
  writeBytes(elsewhere.file("Veicoli.pro"), "");
  fs::create_symlink(elsewhere.file("Veicoli.pro"), archive);

  Record card(veicoloLayout());
  card.setText("Targa", "AB123CD");
  EXPECT_EQ(appendCard(archive, card), 0);
  EXPECT_TRUE(fs::is_symlink(archive));
  EXPECT_EQ(readBytes(elsewhere.file("Veicoli.pro")).size(), 3378u);
}

// The longest names a card keeps are still copied: the temporary name beside the copy
// is short, whatever the length of the name it takes.
TEST(LongNames, AnAttachmentOf250BytesIsCopied) {
  TempDir source;
  TempDir folder;
  const std::string name = std::string(246, 'v') + ".pdf";
  writeBytes(source.file(name), "scan");
  std::string error;
  ASSERT_TRUE(io::copyFileAtomically(source.file(name), folder.file(name), &error)) << error;
  EXPECT_EQ(readBytes(folder.file(name)), "scan");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
}

// An export killed while it writes leaves the earlier sheet whole and one temporary file
// of the program's own. A later start removes that once it is a day old, and nothing
// that only looks like it.
TEST(Leftovers, AKilledExportKeepsTheEarlierSheetAndItsTemporaryGoesADayLater) {
  TempDir program;
  const std::string target = program.file("Veicoli_e_Proprietari.xls");
  writeBytes(target, "earlier export");
  const ExportTable table = vehicles(60000);

  const pid_t exporter = ::fork();
  if (exporter == 0) ::_exit(writeExport(target, table) ? 0 : 1);
  // Killed once the new sheet is well under way.
  bool underWay = false;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!underWay && std::chrono::steady_clock::now() < giveUp) {
    for (const auto& e : fs::directory_iterator(program.path()))
      underWay = underWay || (e.path().filename().string().starts_with(".carvetra-") && e.file_size() >= (2u << 20));
  }
  ::kill(exporter, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(exporter, &status, 0), exporter);
  ASSERT_TRUE(underWay);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the export ended before it could be killed";
  EXPECT_EQ(readBytes(target), "earlier export");
  const std::vector<std::string> left = namesIn(program.path());
  ASSERT_EQ(left.size(), 2u);
  const std::string temporary = left[0];
  EXPECT_EQ(temporary.size(), 16u);

  // Names like it that are not the program's temporary files, or not files at all.
  writeBytes(program.file(".carvetra-note"), "mine");
  writeBytes(program.file("Veicoli.pro.tmp-ab12cd"), "an older program's");
  fs::create_directory(program.file(".carvetra-dir001"));
  fs::create_symlink(target, program.file(".carvetra-link01"));

  const std::time_t now = std::time(nullptr);
  EXPECT_EQ(io::removeStaleTemporaries(program.path(), now - 24 * 60 * 60), 0);
  EXPECT_TRUE(fs::exists(program.file(temporary)));
  EXPECT_EQ(io::removeStaleTemporaries(program.path(), now + 1), 1);
  EXPECT_EQ(namesIn(program.path()), (std::vector<std::string>{".carvetra-dir001", ".carvetra-link01", ".carvetra-note",
                                                               "Veicoli.pro.tmp-ab12cd", "Veicoli_e_Proprietari.xls"}));
  EXPECT_EQ(readBytes(target), "earlier export");
}

// A new file's mode follows the umask, a replaced file keeps its own, and asking for the
// umask leaves it as it was.
TEST(NewFiles, TakeTheModeTheUmaskLeaves) {
  TempDir program;
  const std::string path = program.file("Carvetra.ini");
  const mode_t before = ::umask(022);
  for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}}) {
    ::umask(mask);
    ASSERT_TRUE(io::replaceFile(path, false, [](io::File&) { return true; }));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mask;
    EXPECT_EQ(::umask(mask), mask);
  }
  ::chmod(path.c_str(), 0604);
  ASSERT_TRUE(io::replaceFile(path, true, [](io::File&) { return true; }));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  ::umask(before);
}

}  // namespace
}  // namespace carvetra
