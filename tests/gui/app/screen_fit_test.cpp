// The windows fit the screens offices have: 1366 x 768 at 100 % and a 1920 x 1080 laptop
// at 150 % (1280 x 720 logical pixels). What the taskbar and a title bar leave of them is
// where a window lives; a large window whose panel does not fit scrolls it, and every
// field the keyboard reaches comes into view.
#include <QScrollBar>
#include <functional>
#include <memory>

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
#include "gui/documents/frmstampadelega.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcalendario.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmnumerazione.h"
#include "gui/editors/frmveicoli.h"
#include "gui/help/frmguida.h"
#include "gui/search/frmdaricontattare.h"
#include "gui/search/frmexpdeleghe.h"
#include "gui/search/frmtrovadeleghe.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

using test::GuiFixture;

// The title bar of Windows 10 and 11 at 100 %, with its borders, in logical pixels.
constexpr int kTitleBar = 31;

struct Screen {
  const char* name;
  QSize available;  // the screen less the taskbar, in logical pixels
};
constexpr Screen kScreens[] = {
    {"1366x768 al 100 %", {1366, 768 - 40}},
    {"1920x1080 al 150 %", {1280, 680}},
};

// Where a maximised window draws: the available area less its title bar.
QSize clientArea(const Screen& s) { return s.available - QSize(0, kTitleBar); }

bool inside(const QWidget* widget, const QWidget* viewport) {
  const QRect r(widget->mapTo(viewport->window(), QPoint(0, 0)), widget->size());
  const QRect v(viewport->mapTo(viewport->window(), QPoint(0, 0)), viewport->size());
  return v.contains(r);
}

class ScreenFit : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    startProgram();
  }

  // Shows the large window as a maximised window on that screen would be.
  void showOn(FullScreenWindow* window, const Screen& s) {
    activate(window);
    window->setWindowState(Qt::WindowNoState);
    window->resize(clientArea(s));
    QApplication::processEvents();
    ASSERT_EQ(window->size(), clientArea(s)) << s.name;
  }
};

TEST_F(ScreenFit, TheLargeWindowsShowTheirWholePanelOrScrollIt) {
  const std::pair<const char*, std::function<FullScreenWindow*()>> windows[] = {
      {"frmAvvio", [] { return findWindow<TfrmAvvio>(); }},
      {"frmMenuCertificati", [] { return findWindow<TfrmMenuCertificati>(); }},
      {"frmVeicoli", [] { return findWindow<TfrmVeicoli>(); }},
      {"frmDeleghe", [] { return findWindow<TfrmDeleghe>(); }},
      {"frmCertificati", [] { return findWindow<TfrmCertificati>(); }},
  };
  for (const auto& [name, find] : windows) {
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(std::string(name) + " " + s.name);
      FullScreenWindow* window = find();
      ASSERT_TRUE(window);
      showOn(window, s);
      QScrollArea* scroller = window->panelScroller();
      QWidget* panel = window->panel();
      const QSize room = clientArea(s);
      const bool fits = room.width() >= FullScreenWindow::kPanelSize.width() &&
                        room.height() >= FullScreenWindow::kPanelSize.height();
      if (fits) {
        // Whole and centred, no scroll bar.
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(inside(panel, scroller->viewport()));
        const QPoint at = panel->mapTo(window, QPoint(0, 0));
        EXPECT_NEAR(at.x(), (room.width() - panel->width()) / 2, 1);
        EXPECT_NEAR(at.y(), (room.height() - panel->height()) / 2, 1);
      } else {
        // The scroll bar reaches the panel's last row of pixels, none of it is cut off.
        QScrollBar* bar = scroller->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->maximum(), panel->height() - scroller->viewport()->height());
        EXPECT_LE(panel->width(), scroller->viewport()->width());
        bar->setValue(bar->maximum());
        EXPECT_EQ(panel->mapTo(scroller->viewport(), QPoint(0, panel->height())).y(), scroller->viewport()->height());
        bar->setValue(0);
      }
      window->hide();
    }
  }
}

TEST_F(ScreenFit, AFieldThatTakesTheFocusComesIntoView) {
  // The editors move the focus themselves (to a required field left empty, to the next
  // field on Enter); wherever it lands, the panel scrolls to show it.
  const Screen& small = kScreens[1];
  const std::pair<const char*, std::function<EditorWindow*()>> editors[] = {
      {"frmVeicoli", [] { return findWindow<TfrmVeicoli>(); }},
      {"frmDeleghe", [] { return findWindow<TfrmDeleghe>(); }},
      {"frmCertificati", [] { return findWindow<TfrmCertificati>(); }},
  };
  for (const auto& [name, find] : editors) {
    SCOPED_TRACE(name);
    EditorWindow* editor = find();
    showOn(editor, small);
    QScrollArea* scroller = editor->panelScroller();
    QScrollBar* bar = scroller->verticalScrollBar();
    QLineEdit* lowest = nullptr;
    QLineEdit* highest = nullptr;
    const auto bottom = [&](QWidget* w) { return w->mapTo(editor->panel(), QPoint(0, w->height())).y(); };
    for (QLineEdit* edit : editor->panel()->findChildren<QLineEdit*>()) {
      if (!edit->isVisibleTo(editor) || !(edit->focusPolicy() & Qt::TabFocus)) continue;
      if (!lowest || bottom(edit) > bottom(lowest)) lowest = edit;
      if (!highest || bottom(edit) < bottom(highest)) highest = edit;
    }
    ASSERT_TRUE(lowest && highest);
    for (QLineEdit* edit : {lowest, highest, lowest}) {
      edit->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      EXPECT_TRUE(edit->hasFocus()) << edit->objectName().toStdString();
      EXPECT_TRUE(inside(edit, scroller->viewport())) << edit->objectName().toStdString();
    }
    // A field below what the window shows at once was reached by scrolling.
    if (bottom(lowest) > scroller->viewport()->height()) {
      EXPECT_GT(bar->value(), 0);
    }
    editor->close();
  }
}

TEST_F(ScreenFit, TheDialogsFitTheSmallestScreen) {
  const QSize room = kScreens[1].available;
  const std::pair<const char*, std::function<QWidget*(QWidget*)>> dialogs[] = {
      {"frmPassword", [](QWidget*) { return findWindow<TfrmPassword>(); }},
      {"frmCambiaPassword", [](QWidget*) { return findWindow<TfrmCambiaPassword>(); }},
      {"frmInfo", [](QWidget* p) { return new TfrmInfo(p); }},
      {"frmSplash", [](QWidget* p) { return new TfrmSplash(p); }},
      {"frmGuida", [](QWidget* p) { return new TfrmGuida(p); }},
      {"frmNumerazione", [](QWidget* p) { return new TfrmNumerazione(p); }},
      {"frmCalendario", [](QWidget* p) { return new TfrmCalendario(p); }},
      {"frmAllegaCartella", [](QWidget* p) { return new TfrmAllegaCartella(p); }},
      {"frmTrovaDeleghe", [](QWidget* p) { return new TfrmTrovaDeleghe(p); }},
      {"frmExpDeleghe", [](QWidget* p) { return new TfrmExpDeleghe(p); }},
      {"frmDaRicontattare", [](QWidget* p) { return new TfrmDaRicontattare(p); }},
      {"frmStampaDelega", [](QWidget* p) { return new TfrmStampaDelega(p); }},
      {"frmCodFisc", [](QWidget* p) { return new TfrmCodFisc(p); }},
      {"frmPartitaIva", [](QWidget* p) { return new TfrmPartitaIva(p); }},
      {"frmIban", [](QWidget* p) { return new TfrmIban(p); }},
      {"frmCarta", [](QWidget* p) { return new TfrmCarta(p); }},
  };
  QWidget owner;
  for (const auto& [name, make] : dialogs) {
    QWidget* dialog = make(&owner);
    ASSERT_TRUE(dialog) << name;
    dialog->ensurePolished();
    const QSize size = dialog->isVisible() ? dialog->size() : dialog->sizeHint().expandedTo(dialog->size());
    EXPECT_LE(size.width(), room.width()) << name;
    EXPECT_LE(size.height() + kTitleBar, room.height()) << name;
    if (dialog->parent() == &owner) delete dialog;
  }
}

}  // namespace
}  // namespace carvetra
