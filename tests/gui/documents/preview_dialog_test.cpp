// The preview window on real widgets.
#include "gui/documents/preview_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "gui/documents/list_printing.h"
#include "support/document_fixtures.h"

namespace carvetra::test {
namespace {

// Eighty lines fill two landscape pages, as the first test asserts.
std::vector<report::PreparedPage> twoPages() {
  QStringList lines;
  for (int i = 0; i < 80; ++i) lines << QStringLiteral("riga %1").arg(i);
  return listPages("Anteprima", lines);
}

// Looks up the toolbar action by object name, then the button that shows it. It gives nullptr if
// either is missing, so callers can assert on the result.
QToolButton* toolButton(ReportPreviewDialog& dialog, const char* action) {
  auto* a = dialog.toolBar()->findChild<QAction*>(action);
  return a ? qobject_cast<QToolButton*>(dialog.toolBar()->widgetForAction(a)) : nullptr;
}

TEST(PreviewDialog, ShowsEveryPageWithPrintZoomFullScreenAndClose) {
  const auto pages = twoPages();
  ASSERT_EQ(pages.size(), 2u);
  ReportPreviewDialog dialog("Anteprima", pages);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.previewWidget()->pageCount(), 2);
  EXPECT_EQ(dialog.previewWidget()->orientation(), QPageLayout::Landscape);
  // The preview opens at 100% zoom.
  EXPECT_DOUBLE_EQ(dialog.previewWidget()->zoomFactor(), 1.0);

  const struct {
    const char* action;
    const char* text;
  } actions[] = {{"actStampa", "Stampa"},  {"actZoomIn", "Ingrandisci"},   {"actZoomOut", "Riduci"},
                 {"actZoomReale", "100%"}, {"actAdatta", "Pagina intera"}, {"actSchermoIntero", "Schermo intero"},
                 {"actChiudi", "Chiudi"}};
  for (const auto& a : actions) {
    QToolButton* button = toolButton(dialog, a.action);
    ASSERT_NE(button, nullptr) << a.action;
    EXPECT_EQ(button->text(), a.text);
  }

  QTest::mouseClick(toolButton(dialog, "actZoomIn"), Qt::LeftButton);
  // Ingrandisci raises the zoom and 100% sets it back to exactly 1.
  EXPECT_GT(dialog.previewWidget()->zoomFactor(), 1.0);
  QTest::mouseClick(toolButton(dialog, "actZoomReale"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(dialog.previewWidget()->zoomFactor(), 1.0);

  // The same button enters and leaves full screen.
  QTest::mouseClick(toolButton(dialog, "actSchermoIntero"), Qt::LeftButton);
  EXPECT_TRUE(dialog.windowState() & Qt::WindowFullScreen);
  QTest::mouseClick(toolButton(dialog, "actSchermoIntero"), Qt::LeftButton);
  EXPECT_FALSE(dialog.windowState() & Qt::WindowFullScreen);

  QTest::mouseClick(toolButton(dialog, "actChiudi"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

// Printing from the preview sends the same pages, with the same lines per object, as one run, and
// the preview stays open afterwards.
TEST(PreviewDialog, PrintButtonPrintsThePreviewedPages) {
  OutputRecorder recorder;
  const auto pages = twoPages();
  ReportPreviewDialog dialog("Anteprima", pages);
  dialog.show();
  QTest::mouseClick(toolButton(dialog, "actStampa"), Qt::LeftButton);
  ASSERT_EQ(recorder.printed.size(), 1u);
  ASSERT_EQ(recorder.printed[0].size(), pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    ASSERT_EQ(recorder.printed[0][p].objects.size(), pages[p].objects.size());
    for (std::size_t i = 0; i < pages[p].objects.size(); ++i)
      EXPECT_EQ(recorder.printed[0][p].objects[i].lines, pages[p].objects[i].lines);
  }
  EXPECT_TRUE(dialog.isVisible());
}

TEST(PreviewDialog, PreviewPagesOpensTheWindowModally) {
  const auto pages = twoPages();
  int shownPages = -1;
  // Fires inside previewPages' modal loop: it reads the page count of the modal preview and closes
  // it with Chiudi. shownPages stays -1 if no preview was modal.
  QTimer::singleShot(0, [&shownPages] {
    auto* dialog = qobject_cast<ReportPreviewDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shownPages = dialog->previewWidget()->pageCount();
    QTest::mouseClick(toolButton(*dialog, "actChiudi"), Qt::LeftButton);
  });
  QWidget owner;
  // Returns only once the window is closed, so shownPages is set by then.
  previewPages(&owner, "Anteprima", pages);
  EXPECT_EQ(shownPages, 2);
}

}  // namespace
}  // namespace carvetra::test
