/*
 * Base fixture for tests of the search, list, export and attachment windows. GuiTest builds the
 * three editors through createEditors and opens each window under test modelessly through open. It
 * drives controls by object name through child, so a control of a dialog the window owns is never
 * picked. Its teardown clears the attachment hooks before GuiFixture drops the program and the
 * data folder.
 */
#pragma once
// The search, list, export and attachment windows under test: the three long-lived
// editors they work with, and helpers for their buttons, fields and result lists.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <memory>
#include <optional>

#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/search/editor_link.h"
#include "support/cards.h"
#include "support/gui_fixture.h"

namespace carvetra::test {

class GuiTest : public GuiFixture {
 protected:
  void TearDown() override {
    attachmentFileChooser() = nullptr;
    forgetAttachmentFolder();
    GuiFixture::TearDown();
  }

  void createEditors() {
    veicoli = std::make_unique<TfrmVeicoli>();
    deleghe = std::make_unique<TfrmDeleghe>();
    certificati = std::make_unique<TfrmCertificati>();
    // The certificate editor works on an archive file inside this test's temporary folder.
    certificati->setArchivePath(QString::fromStdString(dir.file("2021.pra")));
  }

  // Shows a window for one use, as its owner would, without blocking in exec().
  template <class W>
  std::unique_ptr<W> open(QWidget* owner, std::optional<Archive> caller = std::nullopt) {
    auto window = std::make_unique<W>(owner);
    // Checked at compile time: only window types with setCaller receive the caller; for other
    // types it is ignored.
    if constexpr (requires { window->setCaller(*caller); })
      if (caller) window->setCaller(*caller);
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
    // A line edit of that name gives its text; otherwise the control is read as a label.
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
    // -1 when nothing is selected, else the row of the first selected index.
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  static void doubleClickLine(QWidget* window, int row) {
    auto* view = child<QListView>(window, "lstRecords");
    // Pending events are handled first so the view has laid out its rows; an invalid rectangle
    // fails the test and returns.
    QApplication::processEvents();
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid());
    // A single click selects the row before the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  }

  static QString line(LineFormat format, const Record& r) { return QString::fromStdString(resultLine(format, r)); }

  std::unique_ptr<TfrmVeicoli> veicoli;
  std::unique_ptr<TfrmDeleghe> deleghe;
  std::unique_ptr<TfrmCertificati> certificati;
};

}  // namespace carvetra::test
