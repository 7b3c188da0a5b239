// Anyone with access to the shared folder can leave a pipe, a socket or a folder under
// the name of a program file. Every file the program opens is then refused at once, with
// the message that file's failure owes the user, the cause left in Carvetra.log, and the
// planted thing left where it is. A pipe would otherwise hold the program for ever.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstring>
#include <filesystem>

#include "gui/app/frmpassword.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmtrovaveicoli.h"
#include "gui/ui/access_message.h"
#include "gui/ui/windows.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

enum class Planted { Pipe, Socket, Folder };

void PrintTo(Planted s, std::ostream* os) {
  *os << (s == Planted::Pipe ? "Pipe" : s == Planted::Socket ? "Socket" : "Folder");
}

void plant(Planted kind, const std::string& path) {
  switch (kind) {
    case Planted::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); return;
    case Planted::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      ASSERT_LT(path.size(), sizeof address.sun_path);
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      ::close(fd);
      return;
    }
    case Planted::Folder: ASSERT_TRUE(std::filesystem::create_directory(path)); return;
  }
}

std::filesystem::file_type typeOf(Planted kind) {
  switch (kind) {
    case Planted::Pipe: return std::filesystem::file_type::fifo;
    case Planted::Socket: return std::filesystem::file_type::socket;
    case Planted::Folder: break;
  }
  return std::filesystem::file_type::directory;
}

const char* const kExportFailed =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\xC3\xA0 aperto.";
const char* const kCopyFailed =
    "Attenzione: non \xC3\xA8 stato possibile copiare il file nella cartella dei documenti allegati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
const char* const kLoginFailed =
    "Attenzione: si \xC3\xA8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.";

class PlantedFiles : public test::GuiTest, public ::testing::WithParamInterface<Planted> {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A refusal that waits instead ends the test run here rather than hanging it.
    ::alarm(60);
  }
  void TearDown() override {
    ::alarm(0);
    GuiTest::TearDown();
  }

  // Plants the pipe, socket or folder under name in the program folder; returns its path.
  std::string planted(const std::string& name) {
    const std::string path = dir.file(name);
    plant(GetParam(), path);
    return path;
  }

  // The message shown is text, the log names the action and the file, and the planted
  // thing is still there.
  void expectRefused(MsgKind kind, const char* text, const char* action, const std::string& path) {
    const ShownMessage m = takeMessage();
    EXPECT_EQ(m.kind, kind);
    EXPECT_EQ(m.text.toStdString(), text);
    const std::string log = test::readBytes(dir.file("Carvetra.log"));
    EXPECT_NE(log.find(std::string(action) + ": "), std::string::npos) << log;
    EXPECT_NE(log.find(path), std::string::npos) << log;
    std::error_code ec;
    EXPECT_EQ(std::filesystem::symlink_status(path, ec).type(), typeOf(GetParam()));
    std::filesystem::remove(dir.file("Carvetra.log"), ec);
  }
};

INSTANTIATE_TEST_SUITE_P(Kinds, PlantedFiles, ::testing::Values(Planted::Pipe, Planted::Socket, Planted::Folder),
                         ::testing::PrintToStringParamName());

TEST_P(PlantedFiles, ThePasswordFileGivesTheReadingError) {
  const std::string path = planted("unins000.dll");
  startProgram();
  auto* login = findWindow<TfrmPassword>();
  activate(login);
  QTest::keyClicks(child<QLineEdit>(login, "txtPassword"), "lanternablusud");
  QTest::mouseClick(child<QPushButton>(login, "cmdOK"), Qt::LeftButton);
  expectRefused(MsgKind::Plain, kLoginFailed, "Accesso", path);
  EXPECT_TRUE(login->isVisible());
}

TEST_P(PlantedFiles, AnArchiveGivesTheAccessMessageInEditorsAndSearches) {
  createEditors();
  const std::string vehicles = planted("Veicoli.pro");
  const std::string certificates = planted("2021.pra");
  activate(veicoli.get());
  click(veicoli.get(), "cmdPrimo");
  expectRefused(MsgKind::Critical, kAccessMessage.data(), "Scorri schede", vehicles);
  veicoli->hide();

  // The pending list and the export preview fill themselves without a word, as far as
  // they can read: here nothing.
  auto list = open<TfrmDaRicontattare>(veicoli.get());
  EXPECT_TRUE(listed(list.get()).isEmpty());
  list.reset();
  auto preview = open<TfrmExpVeicoli>(veicoli.get());
  EXPECT_EQ(child<QTableView>(preview.get(), "grdRecords")->model()->rowCount(), 0);
  preview.reset();
  EXPECT_TRUE(messages.empty());

  auto search = open<TfrmTrovaVeicoli>(veicoli.get(), Archive::Veicoli);
  click(search.get(), "btnCerca");
  expectRefused(MsgKind::Plain, kAccessMessage.data(), "Cerca", vehicles);
  search.reset();

  activate(certificati.get());
  click(certificati.get(), "cmdUltimo");
  expectRefused(MsgKind::Critical, kAccessMessage.data(), "Scorri schede", certificates);
  click(certificati.get(), "cmdNuovo");
  expectRefused(MsgKind::Critical, kAccessMessage.data(), "Nuovo certificato", certificates);
}

TEST_P(PlantedFiles, TheSettingsFileIsLeftAsItIs) {
  createEditors();
  const std::string path = planted("Carvetra.ini");
  activate(deleghe.get());
  EXPECT_TRUE(text(deleghe.get(), "txtImpresa").isEmpty());
  type(deleghe.get(), "txtImpresa", "Rossi srl");
  answers = {QMessageBox::No};  // the card itself stays unsaved
  deleghe->close();
  // Storing the remembered data is no action of the user's: nothing is shown but the
  // question about the unsaved card.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MsgKind::Question);
  const std::string log = test::readBytes(dir.file("Carvetra.log"));
  EXPECT_NE(log.find("Ricorda dati: "), std::string::npos) << log;
  EXPECT_NE(log.find(path), std::string::npos) << log;
  std::error_code ec;
  EXPECT_EQ(std::filesystem::symlink_status(path, ec).type(), typeOf(GetParam()));
}

TEST_P(PlantedFiles, TheExportTargetGivesTheExportMessage) {
  createEditors();
  const std::string path = planted("Veicoli_e_Proprietari.xls");
  auto w = open<TfrmExpVeicoli>(veicoli.get());
  click(w.get(), "cmdEsporta");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.front().kind, MsgKind::Question);
  messages.erase(messages.begin());
  expectRefused(MsgKind::Plain, kExportFailed, "Esporta archivio", path);
  EXPECT_TRUE(opened.empty());
}

TEST_P(PlantedFiles, AnAttachmentSourceOrTargetGivesTheCopyFailure) {
  createEditors();
  test::TempDir elsewhere;
  const std::string folder = dir.file("Documenti_Allegati");
  std::filesystem::create_directory(folder);
  const struct {
    const char* what;
    std::string chosen;
    std::string planted;
  } cases[] = {
      {"a planted file chosen", elsewhere.file("verbale.pdf"), elsewhere.file("verbale.pdf")},
      {"a planted file under the name in the folder", elsewhere.file("scansione.pdf"), folder + "/scansione.pdf"},
  };
  test::writeBytes(elsewhere.file("scansione.pdf"), "scan");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plant(GetParam(), c.planted);
    attachmentFileChooser() = [&c](QFileDialog&) { return QString::fromStdString(c.chosen); };
    auto w = open<TfrmAllegaCartella>(veicoli.get(), Archive::Veicoli);
    click(w.get(), "btnSfoglia01");
    // Refused before any question about replacing it.
    expectRefused(MsgKind::Warning, kCopyFailed, "Allega file", c.planted);
    EXPECT_TRUE(text(w.get(), "txtFile01").isEmpty());
  }
}

}  // namespace
}  // namespace carvetra
