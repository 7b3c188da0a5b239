// Writes the user guide "Guida.pdf" from the same topics the help windows show, so that
// the guide beside the program and the help on screen never tell different stories:
// a title page, then one chapter for each topic.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cstdio>

#include "core/app/guide.h"
#include "core/app/maker.h"
#include "gui/ui/pictures.h"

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

void writeTitlePage(QTextDocument& doc, QTextCursor& cursor) {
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
  cursor.insertText(fromUtf8(carvetra::kMakerName));
  cursor.insertBlock(blockFormat(Qt::AlignCenter, 50), textFormat("Verdana", 12, false));
  cursor.insertText(fromUtf8(carvetra::kMakerWebsite));
  cursor.insertBlock(blockFormat(Qt::AlignLeft, 12), textFormat("Arial", 16, true));
  cursor.insertText(QStringLiteral("Indice"));
  int chapter = 0;
  for (GuideTopic topic : carvetra::kAllGuideTopics) {
    cursor.insertBlock(blockFormat(Qt::AlignLeft, 6), textFormat("Verdana", 11, false));
    cursor.insertText(QStringLiteral("%1. %2").arg(++chapter).arg(fromUtf8(carvetra::guideTitle(topic))));
  }
}

void writeChapter(QTextCursor& cursor, int number, GuideTopic topic) {
  cursor.insertBlock(blockFormat(Qt::AlignLeft, 18, true), textFormat("Arial", 18, true));
  cursor.insertText(QStringLiteral("%1. %2").arg(number).arg(fromUtf8(carvetra::guideTitle(topic))));
  for (const std::string& paragraph : carvetra::guideParagraphs(topic)) {
    QTextBlockFormat format = blockFormat(Qt::AlignJustify, 10);
    cursor.insertBlock(format, textFormat("Verdana", 11, false));
    cursor.insertText(QString::fromStdString(paragraph));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: carvetra-mkguide <Guida.pdf>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString path = QString::fromLocal8Bit(argv[1]);

  QTextDocument doc;
  QTextCursor cursor(&doc);
  writeTitlePage(doc, cursor);
  int chapter = 0;
  for (GuideTopic topic : carvetra::kAllGuideTopics) writeChapter(cursor, ++chapter, topic);

  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("%1 - Guida all'utilizzo del software").arg(fromUtf8(carvetra::kProductName)));
    writer.setCreator(fromUtf8(carvetra::kMakerName));
    doc.print(&writer);
  }
  if (QFileInfo(path).size() == 0) {
    std::fprintf(stderr, "carvetra-mkguide: impossibile scrivere %s\n", argv[1]);
    return 1;
  }
  return 0;
}
