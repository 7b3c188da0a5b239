// Writes the user guide "Guida.pdf" from the same topics the help windows show, so that
// the guide beside the program and the help on screen never tell different stories:
// a title page with the version and an index of the chapters with their pages, then one
// chapter for each topic, with pictures of the program's main windows taken from the
// windows themselves while the guide is written, so they always look as the program does.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "core/app/guide.h"
#include "core/app/maker.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmpassword.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"

namespace {

using carvetra::GuideTopic;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QTextCharFormat textFormat(const char* family, int points, bool bold) {
  QTextCharFormat format;
  format.setFontFamilies({QString::fromLatin1(family)});
  format.setFontPointSize(points);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

QTextBlockFormat blockFormat(Qt::Alignment alignment, qreal spaceAfter, bool newPage = false) {
  QTextBlockFormat format;
  format.setAlignment(alignment);
  format.setBottomMargin(spaceAfter);
  if (newPage) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return format;
}

// A picture of a window as the program draws it, with the caption under it.
struct WindowPicture {
  QString name;  // resource name in the document
  QString caption;
  QImage image;
};

// Shows the window off screen and takes its picture: the large windows' centred panel,
// the login window whole.
QImage pictureOf(QWidget& window) {
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  QApplication::processEvents();
  QWidget* panel = window.findChild<QWidget*>(QStringLiteral("panMain"));
  const QImage image = (panel ? panel : &window)->grab().toImage();
  window.hide();
  return image;
}

// The main windows of each chapter, taken from the program itself.
std::map<GuideTopic, std::vector<WindowPicture>> takeWindowPictures() {
  std::map<GuideTopic, std::vector<WindowPicture>> pictures;
  int taken = 0;
  const auto take = [&](GuideTopic topic, QWidget& window, const QString& caption) {
    pictures[topic].push_back({QStringLiteral("finestra%1").arg(++taken), caption, pictureOf(window)});
  };
  carvetra::TfrmPassword login;
  take(GuideTopic::Panoramica, login, QStringLiteral("La finestra di accesso."));
  carvetra::TfrmAvvio launcher;
  take(GuideTopic::Panoramica, launcher, QStringLiteral("La finestra di avvio delle tre applicazioni."));
  carvetra::TfrmVeicoli veicoli;
  take(GuideTopic::Veicoli, veicoli, QStringLiteral("L'applicazione Veicoli e Proprietari."));
  carvetra::TfrmDeleghe deleghe;
  take(GuideTopic::Deleghe, deleghe, QStringLiteral("L'applicazione Deleghe per Demolizioni."));
  carvetra::TfrmMenuCertificati years;
  take(GuideTopic::Certificati, years, QStringLiteral("La scelta dell'archivio annuale."));
  carvetra::TfrmCertificati certificati;
  take(GuideTopic::Certificati, certificati, QStringLiteral("L'applicazione Certificati di Rottamazione."));
  return pictures;
}

// The page on which the text at `position` is printed, laid out as QTextDocument::print
// lays out a document without a page size of its own: the page of the writer, with
// margins of 2 cm given at the screen's resolution, which the layout scales to the
// writer's.
int pageOf(const QTextDocument& doc, QPdfWriter& writer, int position) {
  std::unique_ptr<QTextDocument> copy(doc.clone());
  copy->documentLayout()->setPaintDevice(&writer);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96;
  QTextFrameFormat frame = copy->rootFrame()->frameFormat();
  frame.setMargin(static_cast<int>((2 / 2.54) * screenDpi));
  copy->rootFrame()->setFrameFormat(frame);
  copy->setPageSize(QSizeF(writer.width(), writer.height()));
  const QRectF block = copy->documentLayout()->blockBoundingRect(copy->findBlock(position));
  return static_cast<int>(block.top() / writer.height()) + 1;
}

QTextTable* writeTitlePage(QTextDocument& doc, QTextCursor& cursor) {
  doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")),
                  carvetra::logoPicture(600, 140).toImage());
  cursor.setBlockFormat(blockFormat(Qt::AlignCenter, 60));
  QTextImageFormat logo;
  logo.setName(QStringLiteral("logo"));
  logo.setWidth(300);
  cursor.insertImage(logo);
  cursor.insertBlock(blockFormat(Qt::AlignCenter, 40), textFormat("Arial", 26, true));
  cursor.insertText(QStringLiteral("Guida all'utilizzo del software"));
  cursor.insertBlock(blockFormat(Qt::AlignCenter, 8), textFormat("Verdana", 12, false));
  cursor.insertText(QStringLiteral("Versione %1").arg(fromUtf8(carvetra::kVersion)));
  cursor.insertBlock(blockFormat(Qt::AlignCenter, 8), textFormat("Verdana", 12, false));
  cursor.insertText(fromUtf8(carvetra::kMakerName));
  cursor.insertBlock(blockFormat(Qt::AlignCenter, 50), textFormat("Verdana", 12, false));
  cursor.insertText(fromUtf8(carvetra::kMakerWebsite));
  cursor.insertBlock(blockFormat(Qt::AlignLeft, 12), textFormat("Arial", 16, true));
  cursor.insertText(QStringLiteral("Indice"));
  // The index: a chapter on each row, its page on the right, filled in once the
  // chapters are laid out.
  QTextTableFormat format;
  format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setCellPadding(2);
  format.setColumnWidthConstraints(
      {QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
  const int rows = static_cast<int>(std::size(carvetra::kAllGuideTopics));
  QTextTable* index = cursor.insertTable(rows, 2, format);
  int chapter = 0;
  for (GuideTopic topic : carvetra::kAllGuideTopics) {
    QTextCursor cell = index->cellAt(chapter, 0).firstCursorPosition();
    cell.setCharFormat(textFormat("Verdana", 11, false));
    cell.insertText(QStringLiteral("%1. %2").arg(chapter + 1).arg(fromUtf8(carvetra::guideTitle(topic))));
    index->cellAt(chapter, 1).firstCursorPosition().setBlockFormat(blockFormat(Qt::AlignRight, 0));
    ++chapter;
  }
  cursor.movePosition(QTextCursor::End);
  return index;
}

// Writes the chapter and returns where its heading begins.
int writeChapter(QTextDocument& doc, QTextCursor& cursor, int number, GuideTopic topic,
                 const std::vector<WindowPicture>& pictures) {
  cursor.insertBlock(blockFormat(Qt::AlignLeft, 18, true), textFormat("Arial", 18, true));
  const int heading = cursor.position();
  cursor.insertText(QStringLiteral("%1. %2").arg(number).arg(fromUtf8(carvetra::guideTitle(topic))));
  for (const WindowPicture& picture : pictures) {
    doc.addResource(QTextDocument::ImageResource, QUrl(picture.name), picture.image);
    cursor.insertBlock(blockFormat(Qt::AlignCenter, 4));
    QTextImageFormat image;
    image.setName(picture.name);
    // The large windows across the text; the login window at its own proportion.
    image.setWidth(std::min(620.0, picture.image.width() * 0.62));
    cursor.insertImage(image);
    cursor.insertBlock(blockFormat(Qt::AlignCenter, 14), textFormat("Verdana", 9, false));
    cursor.insertText(picture.caption);
  }
  for (const std::string& paragraph : carvetra::guideParagraphs(topic)) {
    QTextBlockFormat format = blockFormat(Qt::AlignJustify, 10);
    cursor.insertBlock(format, textFormat("Verdana", 11, false));
    cursor.insertText(QString::fromStdString(paragraph));
  }
  return heading;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: carvetra-mkguide <Guida.pdf>\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QString path = QString::fromLocal8Bit(argv[1]);
  // The windows read their settings when shown: an empty folder of their own, never the
  // folder the guide is written to.
  QTemporaryDir folder;
  carvetra::setDataFolder(folder.path());
  const auto pictures = takeWindowPictures();

  QTextDocument doc;
  QTextCursor cursor(&doc);
  QTextTable* index = writeTitlePage(doc, cursor);
  std::vector<int> headings;
  int chapter = 0;
  for (GuideTopic topic : carvetra::kAllGuideTopics) {
    const auto shown = pictures.find(topic);
    headings.push_back(writeChapter(doc, cursor, ++chapter, topic,
                                    shown != pictures.end() ? shown->second : std::vector<WindowPicture>{}));
  }

  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("%1 - Guida all'utilizzo del software").arg(fromUtf8(carvetra::kProductName)));
    writer.setCreator(fromUtf8(carvetra::kMakerName));
    // Every chapter begins a page, so the pages the index gives stay where they are
    // when the numbers go in.
    std::vector<int> pages;
    for (int heading : headings) pages.push_back(pageOf(doc, writer, heading));
    for (std::size_t row = 0; row < pages.size(); ++row) {
      QTextCursor cell = index->cellAt(static_cast<int>(row), 1).firstCursorPosition();
      cell.setCharFormat(textFormat("Verdana", 11, false));
      cell.insertText(QString::number(pages[row]));
    }
    doc.print(&writer);
  }
  if (QFileInfo(path).size() == 0) {
    std::fprintf(stderr, "carvetra-mkguide: impossibile scrivere %s\n", argv[1]);
    return 1;
  }
  return 0;
}
