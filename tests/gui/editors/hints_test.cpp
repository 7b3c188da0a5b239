// The hint line of the editors: the pointer on a control shows its hint, on the
// window's background (the panels, the frames, around the centred panel) empties it,
// and every side button also carries its hint as its tooltip.
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <vector>

#include "core/editors/editor_descriptions.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

using test::GuiFixture;

class HintsTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    startProgram();
  }
  // The pointer reaches the window on top: each case hides its editor when done.
  struct Shown {
    explicit Shown(EditorWindow* w) : window(w) {}
    ~Shown() { window->hide(); }
    EditorWindow* window;
  };

  template <class T>
  EditorWindow* open() {
    T* editor = findWindow<T>();
    if constexpr (std::is_same_v<T, TfrmCertificati>)
      editor->setArchivePath(QString::fromStdString(dir.file("2026.pra")));
    bringUp(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    // The whole panel inside the window, whatever the size of the test's screen.
    editor->setWindowState(Qt::WindowNoState);
    editor->setGeometry(0, 0, 1100, 760);
    QTest::qWait(1);
    return editor;
  }
  static QString hintOf(const EditorDescription& description, const QString& control) {
    for (const Hint& hint : description.hints)
      if (QString::fromUtf8(hint.control.data(), static_cast<qsizetype>(hint.control.size())) == control)
        return QString::fromUtf8(hint.text.data(), static_cast<qsizetype>(hint.text.size()));
    return {};
  }
};

TEST_F(HintsTest, TheCheckBoxKeepsItsHintWhileThePointerMovesOverIt) {
  struct Case {
    EditorWindow* (HintsTest::*open)();
    const char* box;
  };
  const Case cases[] = {{&HintsTest::open<TfrmVeicoli>, "chkRicontatta"},
                        {&HintsTest::open<TfrmDeleghe>, "chkFirmata"},
                        {&HintsTest::open<TfrmCertificati>, "chkCancellato"}};
  for (const Case& c : cases) {
    Shown editor((this->*c.open)());
    auto* info = child<QLabel>(editor.window, "panInfo");
    auto* box = child<QCheckBox>(editor.window, c.box);
    QTest::mouseMove(box, QPoint(4, box->height() / 2));
    QTest::mouseMove(box, QPoint(box->width() / 2, box->height() / 2));
    EXPECT_EQ(info->text(), hintOf(editor.window->description(), c.box)) << c.box;
    EXPECT_FALSE(info->text().isEmpty()) << c.box;
    // Its section, around it, empties the line.
    QWidget* section = box->parentWidget();
    QTest::mouseMove(section, QPoint(section->width() - 2, section->height() - 2));
    EXPECT_EQ(info->text(), "") << c.box;
  }
}

TEST_F(HintsTest, TheBackgroundAroundTheCentredPanelEmptiesTheLine) {
  auto* editor = static_cast<TfrmDeleghe*>(open<TfrmDeleghe>());
  editor->resize(1400, 900);
  QTest::qWait(1);  // the layout centres the panel at the new size
  auto* info = child<QLabel>(editor, "panInfo");
  QTest::mouseMove(child<QWidget>(editor, "cmdSalva"));
  EXPECT_EQ(info->text(), "Salva la delega corrente in archivio.");
  const QWidget* panel = editor->panel();
  ASSERT_GT(panel->x(), 10);
  QTest::mouseMove(editor, QPoint(panel->x() / 2, editor->height() / 2));
  EXPECT_EQ(info->text(), "");
}

TEST_F(HintsTest, SideButtonsCarryTheirHintAsTooltip) {
  struct Case {
    EditorWindow* (HintsTest::*open)();
    std::vector<const char*> buttons;
  };
  const Case cases[] = {
      {&HintsTest::open<TfrmVeicoli>, {"btnCodFiscPro", "btnEmail", "btnIban", "btnCarta"}},
      {&HintsTest::open<TfrmDeleghe>, {"btnCancellaCon", "btnCodFiscCon", "btnCodFiscPro"}},
      {&HintsTest::open<TfrmCertificati>, {"btnCancellaCon", "btnCodFiscCon", "btnCodFiscPro"}},
  };
  for (const Case& c : cases) {
    Shown editor((this->*c.open)());
    auto* info = child<QLabel>(editor.window, "panInfo");
    for (const char* name : c.buttons) {
      auto* button = child<QToolButton>(editor.window, name);
      const QString hint = hintOf(editor.window->description(), name);
      ASSERT_FALSE(hint.isEmpty()) << name;
      EXPECT_EQ(button->toolTip(), hint) << name;
      QTest::mouseMove(button);
      EXPECT_EQ(info->text(), hint) << name;
    }
  }
}

}  // namespace
}  // namespace carvetra
