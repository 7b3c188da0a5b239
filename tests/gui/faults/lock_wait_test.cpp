// A Save while another workstation, stopped, holds the archive: the program gives up
// after the wait allowed, keeps the card on screen and says why.
#include "gui/ui/lock_wait.h"

#include <signal.h>

#include <QApplication>
#include <QGuiApplication>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/archive/archive_file.h"
#include "core/io/file.h"
#include "support/search_fixture.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

using Clock = std::chrono::steady_clock;

const char* const kArchiveBusy =
    "Attenzione: l'archivio \xC3\xA8 in uso da un'altra postazione e in questo momento non \xC3\xA8 possibile "
    "salvare la scheda.\r\n\r\nRiprovare tra qualche istante.";

class LockWaitTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    createEditors();
    // TearDown clears this notice again before the base teardown, so the busy-cursor hook does not
    // outlive the fixture.
    showLockWaitsWithTheBusyCursor();
  }
  void TearDown() override {
    io::setLockWaitNotice({});
    GuiTest::TearDown();
  }
};

TEST_F(LockWaitTest, ASaveGivesUpAfterTheWaitAllowedAndKeepsTheCardOnScreen) {
  const std::string path = dir.file("Veicoli.pro");
  test::writeArchive(path, {test::card(veicoloLayout(), {{"Targa", "AA111AA"}})});
  const std::string before = test::readBytes(path);
  const std::string held = path + ".tenuto";
  // A separate process opens the archive, takes its append lock, writes the marker file and then
  // stops itself with SIGSTOP, so it keeps the lock without ever releasing it. If opening or
  // locking fails, it exits with 1 and the marker never appears.
  test::Workstation holder([path, held] {
    ArchiveFile file;
    if (!file.open(path, veicoloLayout().size()) || !file.lockAppends()) return 1;
    test::writeBytes(held, "s");
    ::raise(SIGSTOP);
    return 0;
  });
  // Polls for the marker at most 500 times, 10 ms apart, so for up to about 5 seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(held); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(held)) << "the other workstation never took the lock";

  veicoli->show();
  for (FieldName f : std::initializer_list<FieldName>{"Marca", "Modello", "Targa", "Proprietario"})
    veicoli->field(f)->setText("BB222BB");
  // Times the click alone, which blocks for the whole lock wait.
  const Clock::time_point start = Clock::now();
  click(veicoli.get(), "cmdSalva");
  const Clock::duration waited = Clock::now() - start;
  ::kill(holder.pid(), SIGKILL);
  holder.wait();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(messages[0].text, QString::fromUtf8(kArchiveBusy));
  EXPECT_EQ(messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // The save gave up no sooner than io::kLockPatience.
  EXPECT_GE(waited, io::kLockPatience);
  // The archive bytes are unchanged: nothing of the refused card was written.
  EXPECT_EQ(test::readBytes(path), before);
  EXPECT_EQ(veicoli->field("Targa")->text(), "BB222BB");
  EXPECT_EQ(text(veicoli.get(), "lblPosizione"), "");
  // The busy cursor shown during the wait is gone again.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The other workstation gone, the same Save goes through.
  messages.clear();
  click(veicoli.get(), "cmdSalva");
  // Position 2: the card is appended after the single card written at the start.
  EXPECT_EQ(text(veicoli.get(), "lblPosizione"), "2");
}

TEST_F(LockWaitTest, TheBusyCursorShowsWhileTheWindowsThreadWaits) {
  showLockWait(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  showLockWait(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Another thread's wait (the daily copy) is none of the windows' business.
  std::thread([] { showLockWait(true); }).join();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace carvetra
