// The windows behave as windows of the desktop do: the title bar's close button does
// what the window's own exit button does, and the fixed dialogs offer nothing but it.
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>

#include "core/app/crypt.h"
#include "core/app/password_file.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmpassword.h"
#include "gui/app/frmsplash.h"
#include "gui/checkers/frmcarta.h"
#include "gui/checkers/frmcodfisc.h"
#include "gui/checkers/frmiban.h"
#include "gui/checkers/frmpartitaiva.h"
#include "gui/editors/frmcalendario.h"
#include "gui/editors/frmnumerazione.h"
#include "gui/editors/frmveicoli.h"
#include "gui/help/frmguida.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

using test::GuiFixture;

// What the title bar's close button, or Alt+F4, hands the window: a close event from the
// window system, which the window may accept or refuse.
void closeFromTitleBar(QWidget* window) {
  QCloseEvent close;
  QApplication::sendEvent(window->windowHandle(), &close);
}

class WindowBehaviour : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    ASSERT_TRUE(writeStoredPassword(dir.file("unins000.dll"), normalisedPassword("lanternablusud")));
    startProgram();
    login = findWindow<TfrmPassword>();
    activate(login);
  }
  TfrmPassword* login = nullptr;
};

TEST_F(WindowBehaviour, ClosingTheLoginWindowEndsTheProgramAsEsciDoes) {
  closeFromTitleBar(login);
  EXPECT_FALSE(login->isVisible());
  EXPECT_EQ(ended, 1);
}

TEST_F(WindowBehaviour, LeavingTheLoginWindowForAnotherWindowEndsNothing) {
  QTest::keyClicks(child<QLineEdit>(login, "txtPassword"), "lanternablusud");
  QTest::keyClick(child<QLineEdit>(login, "txtPassword"), Qt::Key_Return);
  EXPECT_TRUE(findWindow<TfrmAvvio>()->isVisible());
  EXPECT_FALSE(login->isVisible());
  EXPECT_EQ(ended, 0);
}

TEST_F(WindowBehaviour, ClosingThePasswordChangeReturnsToTheLoginAsChiudiDoes) {
  QTest::mouseClick(child<QPushButton>(login, "btnCambiaPassword"), Qt::LeftButton);
  auto* change = findWindow<TfrmCambiaPassword>();
  activate(change);
  closeFromTitleBar(change);
  EXPECT_FALSE(change->isVisible());
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(ended, 0);
}

TEST_F(WindowBehaviour, ClosingTheYearWindowReturnsToTheLauncherAsItsExitDoes) {
  auto* years = findWindow<TfrmMenuCertificati>();
  bringUp(years);
  closeFromTitleBar(years);
  EXPECT_FALSE(years->isVisible());
  EXPECT_TRUE(findWindow<TfrmAvvio>()->isVisible());
  EXPECT_EQ(ended, 0);
}

TEST_F(WindowBehaviour, ClosingADialogIsItsExitButton) {
  // The numbering window closed from its title bar stores nothing, as "Annulla".
  auto numbering = std::make_unique<TfrmNumerazione>(findWindow<TfrmVeicoli>());
  numbering->setCaller(Archive::Certificati);
  numbering->show();
  child<QLineEdit>(numbering.get(), "txtInizio")->setText("50");
  closeFromTitleBar(numbering.get());
  EXPECT_FALSE(numbering->isVisible());
  EXPECT_EQ(numbering->result(), QDialog::Rejected);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("Carvetra.ini"))));
}

// Login, password change, year window, checkers, guide, numbering, calendar and
// information: a title with a close button, and no minimise or maximise.
TEST_F(WindowBehaviour, FixedDialogsOfferOnlyTheCloseButton) {
  QWidget* owner = findWindow<TfrmVeicoli>();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;  // nothing for a long-lived window
  };
  Case cases[] = {
      {"frmPassword", [&] { return std::unique_ptr<QWidget>(); }},
      {"frmCambiaPassword", [&] { return std::unique_ptr<QWidget>(); }},
      {"frmMenuCertificati", [&] { return std::unique_ptr<QWidget>(); }},
      {"frmCodFisc", [&] { return std::unique_ptr<QWidget>(new TfrmCodFisc(owner)); }},
      {"frmPartitaIva", [&] { return std::unique_ptr<QWidget>(new TfrmPartitaIva(owner)); }},
      {"frmIban", [&] { return std::unique_ptr<QWidget>(new TfrmIban(owner)); }},
      {"frmCarta", [&] { return std::unique_ptr<QWidget>(new TfrmCarta(owner)); }},
      {"frmGuida", [&] { return std::unique_ptr<QWidget>(new TfrmGuida(owner)); }},
      {"frmNumerazione", [&] { return std::unique_ptr<QWidget>(new TfrmNumerazione(owner)); }},
      {"frmCalendario", [&] { return std::unique_ptr<QWidget>(new TfrmCalendario(owner)); }},
      {"frmInfo", [&] { return std::unique_ptr<QWidget>(new TfrmInfo(owner)); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QWidget> made = c.make();
    QWidget* w = made ? made.get() : sharedWindow(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->objectName(), c.name);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << c.name;
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << c.name;
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << c.name;
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << c.name;
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << c.name;
  }
}

}  // namespace
}  // namespace carvetra
