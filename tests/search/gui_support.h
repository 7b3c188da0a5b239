/*
 * Provides the GuiTest fixture the window tests derive from. SetUp points the program at a
 * temporary data folder and routes message boxes and shell opens into recorded lists.
 * createEditors builds the three editors and adds any card controls they lack. Static helpers find
 * controls by object name, then click, type, read text, list rows and double-click lines. open<W>
 * shows a window without blocking and waits until it is active. TearDown clears the hooks, because
 * they capture this fixture.
 */
#pragma once
// A temporary program folder, the three long-lived editors, and the platform hooks
// that answer message boxes and record what is handed to the shell.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <deque>
#include <memory>
#include <vector>

#include "app/platform.h"
#include "editors/frmallegacartella.h"
#include "editors/frmcertificati.h"
#include "editors/frmdeleghe.h"
#include "editors/frmveicoli.h"
#include "search/cards.h"
#include "search/editor_link.h"

namespace carvetra::test {

// The editors' card controls, for editors that do not build them yet; an editor that
// already has a control keeps its own.
inline void addCardControls(EditorWindow* editor, const RecordLayout& layout) {
  // Names the control and returns it, so the caller can keep configuring it in the same
  // expression.
  const auto add = [editor](auto* control, const QString& name) {
    control->setObjectName(name);
    return control;
  };
  for (const FieldDef& f : layout.fields()) {
    const QString name = qstr(f.name);
    // A missing text control gets maxLength equal to the field's capacity, so typed text is cut
    // the way the archive slot would cut it.
    if (f.kind == FieldKind::Text && !ownControl<QLineEdit>(editor, "txt" + name))
      add(new QLineEdit(editor->panel()), "txt" + name)->setMaxLength(f.capacity);
    if (f.kind == FieldKind::Flag && !ownControl<QCheckBox>(editor, "chk" + name))
      add(new QCheckBox(editor->panel()), "chk" + name);
    // Attachment labels are created hidden.
    if (f.kind == FieldKind::Attachment && !ownControl<QLabel>(editor, "lbl" + name))
      add(new QLabel(editor->panel()), "lbl" + name)->hide();
  }
  if (!ownControl<QLabel>(editor, "lblPosizione")) add(new QLabel(editor->panel()), "lblPosizione");
}

class GuiTest : public ::testing::Test {
 public:
  template <class T = QWidget>
  static T* child(QWidget* window, const QString& name) {
    T* found = ownControl<T>(window, name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }

 protected:
  void SetUp() override {
    setDataFolder(QString::fromStdString(dir.path()));
    // Queued answers are used first, in order. After that a question gets Yes and any other
    // message gets Ok.
    platformHooks().message = [this](const ShownMessage& m) {
      messages.push_back(m);
      if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
      }
      return m.kind == MsgKind::Question ? QMessageBox::Yes : QMessageBox::Ok;
    };
    platformHooks().open = [this](const QString& target) { opened << target; };
  }
  // The hooks capture this and the data folder points into dir, so both are reset before the
  // fixture is destroyed.
  void TearDown() override {
    platformHooks().message = nullptr;
    platformHooks().open = nullptr;
    attachmentFileChooser() = nullptr;
    setDataFolder(QString());
  }

  void createEditors() {
    veicoli = std::make_unique<TfrmVeicoli>();
    deleghe = std::make_unique<TfrmDeleghe>();
    certificati = std::make_unique<TfrmCertificati>();
    addCardControls(veicoli.get(), veicoloLayout());
    addCardControls(deleghe.get(), delegaLayout());
    addCardControls(certificati.get(), certificatoLayout());
    // Gives the certificate editor a year archive inside the temporary folder, which the
    // certificate search then reads.
    certificati->setArchivePath(QString::fromStdString(dir.file("2021.pra")));
  }

  // Shows a window for one use, as its owner would, without blocking in exec().
  template <class W>
  std::unique_ptr<W> open(QWidget* owner, const QString& mode = QString()) {
    auto window = std::make_unique<W>(owner);
    // setMode is called only on window types that have it; any other type ignores the mode.
    if constexpr (requires { window->setMode(mode); }) window->setMode(mode);
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }

  static void click(QWidget* window, const QString& name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
  }
  static void type(QWidget* window, const QString& name, const QString& text) {
    QTest::keyClicks(child<QLineEdit>(window, name), text);
  }
  static QString text(QWidget* window, const QString& name) {
    // Reads a line edit if the name finds one, otherwise a label.
    if (auto* edit = qobject_cast<QLineEdit*>(ownControl<QWidget>(window, name))) return edit->text();
    return child<QLabel>(window, name)->text();
  }

  static QStringList listed(QWidget* window) {
    QStringList lines;
    auto* view = child<QListView>(window, "lstRecords");
    for (int r = 0; r < view->model()->rowCount(); ++r) lines << view->model()->index(r, 0).data().toString();
    return lines;
  }
  static int selectedRow(QWidget* window) {
    const QModelIndexList rows = child<QListView>(window, "lstRecords")->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  static void doubleClickLine(QWidget* window, int row) {
    auto* view = child<QListView>(window, "lstRecords");
    // Pending events are processed first so the view is laid out and visualRect is valid. The
    // single click selects the row before the double-click.
    QApplication::processEvents();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // Uses the same formatter as the windows, so expected lines match what they list.
  static QString line(LineFormat format, const Record& r) { return QString::fromStdString(resultLine(format, r)); }

  TempDir dir;
  std::vector<ShownMessage> messages;
  std::deque<QMessageBox::StandardButton> answers;
  QStringList opened;
  std::unique_ptr<TfrmVeicoli> veicoli;
  std::unique_ptr<TfrmDeleghe> deleghe;
  std::unique_ptr<TfrmCertificati> certificati;
};

}  // namespace carvetra::test
