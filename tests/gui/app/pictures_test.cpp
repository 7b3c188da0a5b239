#include "gui/ui/pictures.h"

#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest-spi.h>
#include <memory>

#include "core/editors/editor_descriptions.h"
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
#include "gui/documents/frmanteprimadelega.h"
#include "gui/documents/frmstampaveicolo.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmcalendario.h"
#include "gui/editors/frmnumerazione.h"
#include "gui/help/frmguida.h"
#include "gui/search/frmexpveicoli.h"
#include "gui/search/frmtrovaveicoli.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

using test::GuiFixture;

class Pictures : public GuiFixture {};

TEST_F(Pictures, EveryPictureTheEditorsNameIsInTheResource) {
  for (const EditorDescription* editor : {&kVeicoliEditor, &kDelegheEditor, &kCertificatiEditor}) {
    for (const BarButton& b : editor->bar) {
      if (!b.picture.empty()) {
        EXPECT_TRUE(pictureExists(qstr(b.picture))) << b.picture;
      }
    }
    for (const SideButton& b : editor->sideButtons) EXPECT_TRUE(pictureExists(qstr(b.picture))) << b.picture;
    for (const SectionPicture& p : editor->sectionPictures) EXPECT_TRUE(pictureExists(qstr(p.picture))) << p.picture;
  }
}

// A misspelt name draws nothing and fails the window test that asked for it.
TEST_F(Pictures, AMissingPictureIsReported) {
  static QImage missing;
  EXPECT_NONFATAL_FAILURE(missing = picture(QStringLiteral("nessuna"), 16).toImage(), "no picture \"nessuna\"");
  ASSERT_EQ(missing.size(), QSize(16, 16));
  EXPECT_EQ(missing.pixelColor(8, 8).alpha(), 0);
}

TEST_F(Pictures, PicturesKeepTheirProportions) {
  const QPixmap car = pictureOfHeight(QStringLiteral("veicolo"), 36);
  EXPECT_EQ(car.size(), QSize(64, 36));  // the car is drawn 128 x 72
  const QImage drawn = car.toImage();
  EXPECT_GT(drawn.pixelColor(32, 20).alpha(), 0);  // the body, not an empty frame
}

// The launcher's titles are written inside their tiles, clear of the rounded edge.
TEST_F(Pictures, TileTitlesStayClearOfTheTilesEdges) {
  for (Archive app : {Archive::Veicoli, Archive::Deleghe, Archive::Certificati}) {
    const QImage tile = applicationTile(app).toImage();
    int left = tile.width(), right = -1;
    for (int y = 218; y < 258; ++y)
      for (int x = 0; x < tile.width(); ++x)
        if (qGray(tile.pixel(x, y)) > 235 && qAlpha(tile.pixel(x, y)) == 255) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, 0) << static_cast<int>(app);
    EXPECT_GE(left, 14) << static_cast<int>(app);
    EXPECT_LE(right, tile.width() - 15) << static_cast<int>(app);
  }
}

// The certificate's stamp, up on the right of the sheet (centre 206, 52, radius 20), is
// seen whole: the car in front of the sheet leaves its ring alone.
TEST_F(Pictures, TheCertificateTilesStampIsNotBehindTheCar) {
  const QImage tile = applicationTile(Archive::Certificati).toImage();
  const QColor stamp(0xC0, 0x39, 0x2B);
  int red = 0;
  for (int a = 0; a < 36; ++a) {
    const double angle = a * 10 * M_PI / 180;
    const QColor c = tile.pixelColor(static_cast<int>(std::lround(206 + 20 * std::cos(angle))),
                                     static_cast<int>(std::lround(52 + 20 * std::sin(angle))));
    red +=
        std::abs(c.red() - stamp.red()) + std::abs(c.green() - stamp.green()) + std::abs(c.blue() - stamp.blue()) < 90;
  }
  EXPECT_GE(red, 34);
}

// The launcher's exit ends the program; the export window's only closes that window, and
// says so with a picture of its own.
TEST_F(Pictures, ClosingAWindowLooksUnlikeEndingTheProgram) {
  startProgram();
  auto* launcher = findWindow<TfrmAvvio>();
  TfrmExpVeicoli exportWindow;
  const QImage ends = child<QToolButton>(launcher, "imgEsci")->icon().pixmap(48).toImage();
  const QImage closes = child<QToolButton>(&exportWindow, "cmdEsci")->icon().pixmap(48).toImage();
  EXPECT_FALSE(ends.isNull());
  EXPECT_FALSE(closes.isNull());
  EXPECT_NE(ends, closes);
}

// Every push button of every small window is as wide as its word needs with the style's
// margins: no word runs into the edge of its button.
TEST_F(Pictures, ButtonWordsStayClearOfTheButtonsEdges) {
  startProgram();
  std::vector<std::unique_ptr<QWidget>> windows;
  windows.emplace_back(new TfrmCambiaPassword);
  windows.emplace_back(new TfrmInfo);
  windows.emplace_back(new TfrmSplash);
  windows.emplace_back(new TfrmGuida);
  windows.emplace_back(new TfrmCodFisc);
  windows.emplace_back(new TfrmPartitaIva);
  windows.emplace_back(new TfrmIban);
  windows.emplace_back(new TfrmCarta);
  windows.emplace_back(new TfrmAllegaCartella);
  windows.emplace_back(new TfrmCalendario);
  windows.emplace_back(new TfrmNumerazione);
  windows.emplace_back(new TfrmStampaVeicolo);
  windows.emplace_back(new TfrmAnteprimaDelega);
  windows.emplace_back(new TfrmTrovaVeicoli);
  std::vector<QWidget*> all = {findWindow<TfrmPassword>(), findWindow<TfrmMenuCertificati>()};
  for (const auto& w : windows) all.push_back(w.get());
  int seen = 0;
  for (QWidget* window : all) {
    window->show();  // laid out as the user sees it
    QCoreApplication::processEvents();
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 4, inside.width())
          << window->objectName().toStdString() << " " << button->text().toStdString();
      ++seen;
    }
    window->hide();
  }
  EXPECT_GT(seen, 20);
}

}  // namespace
}  // namespace carvetra
