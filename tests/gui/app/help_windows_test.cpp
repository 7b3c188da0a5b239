/*
 * Tests for the help windows (guide, information, splash) and for the PDF guide the build
 * produces. The window tests run on RecordingHooks, so every address the windows try to open ends
 * up in `opened` and every message box in `messages`, with no desktop involved. Modal windows are
 * driven by whileOpen, which inspects them from a zero-delay timer and then closes them. The guide
 * tests run the external pdftotext and pdfimages tools on CARVETRA_GUIDE_PDF. They compare the
 * text and pictures with the topic titles, the topic paragraphs and the version in the project's
 * CMakeLists.txt.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

#include "core/app/maker.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmsplash.h"
#include "gui/help/frmguida.h"
#include "support/gui_fixture.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kOrange(0xFF, 0xA5, 0x00);

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The version the project gives itself in its build file.
QString projectVersion() {
  // The build file is looked up two folders above the fixtures folder; if it cannot be opened, the
  // version is empty.
  QFile build(QStringLiteral(CARVETRA_FIXTURES "/../../CMakeLists.txt"));
  if (!build.open(QIODevice::ReadOnly)) return {};
  const QRegularExpression project(QStringLiteral(R"(project\(Carvetra VERSION ([0-9.]+))"));
  // captured(1) is empty when there is no match, so a missing or reworded project line gives an
  // empty version, which the PDF test rejects.
  return project.match(QString::fromUtf8(build.readAll())).captured(1);
}

// The text of the guide, or of one page of it, as a reader sees it.
QString guideText(int page = 0) {
  QStringList arguments = {"-layout"};
  // Passing the same number as first and last page makes pdftotext render that one page only; with
  // page 0 the whole guide is rendered.
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  QProcess pdftotext;
  pdftotext.start("pdftotext", arguments << QStringLiteral(CARVETRA_GUIDE_PDF) << "-");
  // A process that fails to start or does not finish within waitForFinished's default wait gives
  // an empty text.
  if (!pdftotext.waitForFinished()) return {};
  // The font joins "fi" into one glyph; the reader sees two letters.
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
}

// The guide window joins paragraphs with a blank line, so the tests split its text on "\n\n" and
// compare it with this list.
QStringList topicParagraphs(GuideTopic topic) {
  QStringList out;
  for (const auto& p : guideParagraphs(topic)) out << QString::fromStdString(p);
  return out;
}

class HelpWindows : public test::RecordingHooks {
 protected:
  void TearDown() override {
    // Clears the data folder that GuideLinkOpensThePdfBesideTheProgram points at a temporary
    // folder, so later tests do not resolve files there.
    setDataFolder(QString());
    RecordingHooks::TearDown();
  }
  // The link label's text colour shows its press state: orange while the button is held, dark blue
  // otherwise.
  static QColor linkColour(QWidget* window) {
    return child<QLabel>(window, "lnkWeb")->palette().color(QPalette::WindowText);
  }
};

// Clicks a button that opens a modal window and hands that window to `inspect` while it
// is up; then closes it with its "Chiudi".
template <class T>
bool whileOpen(QWidget* button, const std::function<void(T&)>& inspect) {
  bool seen = false;
  // The click below blocks inside the modal window's own event loop, so this zero-delay timer
  // fires while that window is the active modal widget. seen becomes true only if a window of type
  // T was found there.
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!window) return;
    seen = true;
    inspect(*window);
    QTest::mouseClick(window->template findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
  });
  QTest::mouseClick(button, Qt::LeftButton);
  return seen;
}

TEST_F(HelpWindows, GuideWindowHasItsLayout) {
  TfrmGuida guida;
  EXPECT_EQ(guida.objectName(), "frmGuida");
  EXPECT_EQ(guida.windowTitle(), " Guida all'utilizzo del software");
  EXPECT_EQ(guida.size(), QSize(670, 572));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(guida.minimumSize(), guida.maximumSize());
  EXPECT_TRUE(guida.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(guida.windowFlags() & Qt::WindowMinMaxButtonsHint);
  auto* titolo = child<QLabel>(&guida, "lblTitolo");
  EXPECT_EQ(titolo->text(), "Argomento della guida.");
  EXPECT_EQ(titolo->font().family(), "Arial");
  EXPECT_EQ(titolo->font().pointSize(), 16);
  auto* testo = child<QPlainTextEdit>(&guida, "txtGuida");
  EXPECT_TRUE(testo->isReadOnly());
  EXPECT_EQ(testo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(testo->font().family(), "Verdana");
  EXPECT_EQ(testo->font().pointSize(), 12);
  auto* link = child<QLabel>(&guida, "lnkWeb");
  EXPECT_EQ(link->text(), "Visualizza guida in formato PDF");
  EXPECT_EQ(link->font().family(), "Tahoma");
  EXPECT_EQ(link->font().pointSize(), 14);
  EXPECT_TRUE(link->font().underline());
  EXPECT_EQ(linkColour(&guida), kDarkBlue);
  EXPECT_FALSE(child<QLabel>(&guida, "imgPDF")->pixmap().isNull());
  EXPECT_FALSE(child<QLabel>(&guida, "imgLogo")->pixmap().isNull());
  EXPECT_EQ(child<QPushButton>(&guida, "btnChiudi")->text(), "Chiudi");
}

TEST_F(HelpWindows, GuideShowsEachTopicsTitleAndParagraphs) {
  for (GuideTopic topic : kAllGuideTopics) {
    TfrmGuida guida;
    guida.showTopic(topic);
    EXPECT_EQ(child<QLabel>(&guida, "lblTitolo")->text(), fromUtf8(guideTitle(topic)));
    const QString shown = child<QPlainTextEdit>(&guida, "txtGuida")->toPlainText();
    // Streaming the title names the failing topic when the loop reports a mismatch.
    EXPECT_EQ(shown.split("\n\n"), topicParagraphs(topic)) << guideTitle(topic);
  }
}

TEST_F(HelpWindows, LauncherAndYearWindowOpenTheirTopic) {
  TfrmAvvio avvio;
  TfrmMenuCertificati anni;
  struct Case {
    QWidget* window;
    GuideTopic topic;
  } cases[] = {{&avvio, GuideTopic::Panoramica}, {&anni, GuideTopic::Certificati}};
  for (const auto& c : cases) {
    activate(c.window);
    // Clicking imgGuida must open the guide as a child of the clicked window, already showing that
    // window's topic.
    const bool opened = whileOpen<TfrmGuida>(child(c.window, "imgGuida"), [&](TfrmGuida& guida) {
      EXPECT_EQ(guida.parentWidget(), c.window);
      EXPECT_EQ(child<QLabel>(&guida, "lblTitolo")->text(), fromUtf8(guideTitle(c.topic)));
      EXPECT_EQ(child<QPlainTextEdit>(&guida, "txtGuida")->toPlainText().split("\n\n"), topicParagraphs(c.topic));
    });
    EXPECT_TRUE(opened) << c.window->objectName().toStdString();
    // After its "Chiudi" the guide must be gone from the window's children, not just hidden.
    EXPECT_TRUE(c.window->findChildren<TfrmGuida*>().isEmpty()) << "destroyed when closed";
    EXPECT_TRUE(c.window->isVisible());
    c.window->hide();
  }
}

TEST_F(HelpWindows, GuideLinkOpensThePdfBesideTheProgram) {
  test::TempDir dir;
  // A folder name with spaces checks that the PDF path reaches the opener whole.
  const QString folder = QString::fromStdString(dir.folder()) + "Cartella con spazi/";
  QDir().mkpath(folder);
  setDataFolder(folder);
  TfrmGuida guida;
  guida.showTopic(GuideTopic::Veicoli);
  activate(&guida);
  for (const char* part : {"lnkWeb", "imgPDF"}) {
    QTest::mousePress(child(&guida, part), Qt::LeftButton);
    // The press alone only changes the colour; the PDF is opened on release, as the next checks
    // show.
    EXPECT_EQ(linkColour(&guida), kOrange) << part;
    EXPECT_TRUE(opened.empty());
    QTest::mouseRelease(child(&guida, part), Qt::LeftButton);
    EXPECT_EQ(linkColour(&guida), kDarkBlue) << part;
    ASSERT_EQ(opened.size(), 1u) << part;
    EXPECT_EQ(opened.back(), folder + "Guida.pdf");
    opened.clear();
  }
  // Released away from the link: no click, and the colour comes back.
  auto* link = child(&guida, "lnkWeb");
  QTest::mousePress(link, Qt::LeftButton);
  // Releasing 50 pixels past the label's right edge puts the cursor outside it, which must cancel
  // the open.
  QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 50, 5));
  EXPECT_EQ(linkColour(&guida), kDarkBlue);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(guida.isVisible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpWindows, InformationWindowWritesToTheMaker) {
  TfrmAvvio avvio;
  activate(&avvio);
  const bool shown = whileOpen<TfrmInfo>(child(&avvio, "imgInfo"), [&](TfrmInfo& info) {
    EXPECT_EQ(info.windowTitle(), " Informazioni su Carvetra");
    EXPECT_EQ(info.parentWidget(), &avvio);
    EXPECT_TRUE(info.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(info.windowFlags() & Qt::WindowMinMaxButtonsHint);
    auto* link = child<QLabel>(&info, "lnkWeb");
    EXPECT_EQ(link->text(), QString::fromUtf8(kMakerEmail));
    EXPECT_EQ(child<QLabel>(&info, "lblVersione")->text(), "Carvetra versione " + projectVersion());
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->font().pointSize(), 14);
    for (const char* part : {"lnkWeb", "imgEmail"}) {
      QTest::mousePress(child(&info, part), Qt::LeftButton);
      EXPECT_EQ(linkColour(&info), kOrange);
      QTest::mouseRelease(child(&info, part), Qt::LeftButton);
      EXPECT_EQ(linkColour(&info), kDarkBlue);
    }
  });
  EXPECT_TRUE(shown);
  // Both parts of the link open the same message to the maker, as a mail program reads it.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], opened[1]);
  const QUrl mail(opened[0]);
  EXPECT_EQ(mail.scheme(), "mailto");
  EXPECT_EQ(mail.path(), QString::fromUtf8(kMakerEmail));
  // QUrlQuery reads subject and body from the address, so any encoding in it is undone before
  // comparison.
  const QUrlQuery fields(mail);
  EXPECT_EQ(fields.queryItemValue("subject"), "Software Carvetra");
  EXPECT_EQ(fields.queryItemValue("body"),
            "Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

TEST_F(HelpWindows, SplashWindowLinksToTheMakersSite) {
  TfrmAvvio avvio;
  activate(&avvio);
  const bool shown = whileOpen<TfrmSplash>(child(&avvio, "imgCopyright"), [&](TfrmSplash& splash) {
    EXPECT_EQ(splash.windowTitle(), QStringLiteral(" %1 - %2").arg(kProductName, kMakerName));
    EXPECT_EQ(splash.parentWidget(), &avvio);
    EXPECT_FALSE(child<QLabel>(&splash, "imgProduttore")->pixmap().isNull());
    // The label shows only a trailing part of the site's address, so only a suffix match is
    // required.
    EXPECT_TRUE(QString::fromUtf8(kMakerWebsite).endsWith(child<QLabel>(&splash, "lnkWeb")->text()));
    QTest::mouseClick(child(&splash, "imgWeb"), Qt::LeftButton);
    QTest::mouseClick(child(&splash, "lnkWeb"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  QTest::mouseClick(child(&avvio, "imgSito"), Qt::LeftButton);
  const QString site = QString::fromUtf8(kMakerWebsite);
  // Three opens of the same site: the two splash links and the launcher's imgSito.
  EXPECT_EQ(opened, (std::vector<QString>{site, site, site}));
}

TEST_F(HelpWindows, ShellReceivesTheTargetWithoutItsSurroundingQuotes) {
  const struct {
    const char* command;
    const char* target;
  } cases[] = {
      {"\"/tmp/a b/Guida.pdf\"", "/tmp/a b/Guida.pdf"},
      {"\"mailto:x@y.example?subject=a b\"", "mailto:x@y.example?subject=a b"},
      {"https://www.example.org", "https://www.example.org"},
      {"\"", "\""},
      {"\"mailto:\"", "mailto:"},
  };
  // Each command reaches the recording hook, one entry per call and in order, so the results line
  // up with the cases by index.
  for (const auto& c : cases) openWithShell(QString::fromUtf8(c.command));
  ASSERT_EQ(opened.size(), std::size(cases));
  for (std::size_t i = 0; i < opened.size(); ++i) EXPECT_EQ(opened[i], QString::fromUtf8(cases[i].target));
}

TEST(UserGuide, BuildWritesThePdfFromTheTopics) {
  QFile pdf(QStringLiteral(CARVETRA_GUIDE_PDF));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << CARVETRA_GUIDE_PDF;
  // A PDF file begins with these five bytes.
  EXPECT_EQ(pdf.read(5), "%PDF-");
  pdf.close();

  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", pdf.fileName(), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished()) << "pdftotext is installed with the build's packages";
  // The font joins "fi" into one glyph; the reader sees two letters.
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                           .replace(QChar(0xFB01), "fi")
                           .replace(QChar(0xFB02), "fl")
                           .simplified();
  EXPECT_TRUE(text.contains("Guida all'utilizzo del software"));
  for (GuideTopic topic : kAllGuideTopics) EXPECT_TRUE(text.contains(fromUtf8(guideTitle(topic)))) << guideTitle(topic);
  EXPECT_TRUE(text.contains("\"lanternablusud\""));
  EXPECT_FALSE(projectVersion().isEmpty());
  // If the build file were unreadable, the version would be empty and this check would pass on
  // "Versione " alone; the check just above rules that out.
  EXPECT_TRUE(text.contains("Versione " + projectVersion())) << projectVersion().toStdString();
}

// The index gives each chapter's page, and the chapter does begin on that page.
TEST(UserGuide, TheIndexGivesThePageOfEachChapter) {
  // Chapters are numbered in kAllGuideTopics order. For example, the second topic's heading is "2.
  // " plus its title, and an index line such as that heading, spaces, then "5" gives page 5.
  const QStringList lines = guideText().split('\n');
  int chapter = 0;
  for (GuideTopic topic : kAllGuideTopics) {
    const QString heading = QStringLiteral("%1. %2").arg(++chapter).arg(fromUtf8(guideTitle(topic)));
    const QRegularExpression indexLine("^" + QRegularExpression::escape(heading) + R"(\s+(\d+)\s*$)");
    int page = 0;
    for (const QString& line : lines)
      if (const auto match = indexLine.match(line); match.hasMatch()) page = match.captured(1).toInt();
    // Page 0 means no index line was found; page 1 is also rejected.
    ASSERT_GT(page, 1) << heading.toStdString();
    // Collapsing whitespace lets the heading be the very start of that page's text.
    EXPECT_TRUE(guideText(page).simplified().startsWith(heading)) << heading.toStdString() << " on page " << page;
  }
}

// Each main window appears in the guide as the program draws it: the login window and
// the five large windows (launcher, year window, three editors) with their panel.
TEST(UserGuide, ShowsAPictureOfEachMainWindow) {
  QProcess pdfimages;
  pdfimages.start("pdfimages", {"-list", QStringLiteral(CARVETRA_GUIDE_PDF)});
  ASSERT_TRUE(pdfimages.waitForFinished());
  int panels = 0, images = 0;
  for (const QString& line : QString::fromUtf8(pdfimages.readAllStandardOutput()).split('\n')) {
    const QStringList columns = line.simplified().split(' ');
    // pdfimages -list prints a header and a dashed separator, whose third column is not "image",
    // so both are skipped along with non-image entries.
    if (columns.size() < 5 || columns[2] != "image") continue;
    ++images;
    // Columns 3 and 4 are the image's width and height; only images of exactly 995 by 692 are
    // counted toward the five.
    if (columns[3] == "995" && columns[4] == "692") ++panels;
  }
  EXPECT_EQ(panels, 5);
  // At least two more images are expected beyond the five panels, as the trailing comment says.
  EXPECT_GE(images, 7);  // and the login window and the title page's logo
  const QString text = guideText();
  for (const char* caption : {"La finestra di accesso.", "L'applicazione Veicoli e Proprietari.",
                              "L'applicazione Deleghe per Demolizioni.", "L'applicazione Certificati di Rottamazione."})
    EXPECT_TRUE(text.contains(caption)) << caption;
}

}  // namespace
}  // namespace carvetra
