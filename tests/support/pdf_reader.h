#pragma once
// Reads back what a PDF really shows: the words and their boxes through poppler's
// pdftotext, the fonts through pdffonts, the picture through pdftoppm.
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "core/documents/report.h"
#include "support/qstring_print.h"

namespace carvetra::test {

inline constexpr double kMmPerPoint = 25.4 / 72.0;

struct PdfWord {
  int page = 0;
  QString text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // millimetres from the paper's top-left corner
  double xMid() const { return (xMin + xMax) / 2; }
  double yMid() const { return (yMin + yMax) / 2; }
};

struct PdfPage {
  double width = 0, height = 0;  // millimetres
};

struct PdfText {
  std::vector<PdfPage> pages;
  std::vector<PdfWord> words;
};

inline QByteArray runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return process.readAllStandardOutput();
}

inline PdfText readPdfText(const QString& pdf) {
  PdfText out;
  QXmlStreamReader xml(runTool("pdftotext", {"-bbox", pdf, "-"}));
  const auto mm = [&xml](const char* name) { return xml.attributes().value(name).toDouble() * kMmPerPoint; };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) {
      out.pages.push_back({mm("width"), mm("height")});
    } else if (xml.name() == QLatin1String("word")) {
      PdfWord word{static_cast<int>(out.pages.size()) - 1, {}, mm("xMin"), mm("yMin"), mm("xMax"), mm("yMax")};
      word.text = xml.readElementText();
      out.words.push_back(word);
    }
  }
  return out;
}

// The words whose middle lies inside the box (paper millimetres), left to right,
// joined by single spaces.
inline std::vector<PdfWord> wordsIn(const PdfText& text, int page, const report::Box& box) {
  std::vector<PdfWord> found;
  for (const PdfWord& w : text.words)
    if (w.page == page && w.xMid() >= box.x && w.xMid() <= box.right() && w.yMid() >= box.y && w.yMid() <= box.bottom())
      found.push_back(w);
  std::sort(found.begin(), found.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
  return found;
}

inline QString joined(const std::vector<PdfWord>& words) {
  QStringList parts;
  for (const PdfWord& w : words) parts << w.text;
  return parts.join(' ');
}

// The names of the fonts embedded in the file.
inline QStringList pdfFonts(const QString& pdf) {
  const QStringList rows = QString::fromUtf8(runTool("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
  QStringList names;
  for (qsizetype i = 2; i < rows.size(); ++i) names << rows[i].section(' ', 0, 0, QString::SectionSkipEmpty);
  return names;
}

// One page as a picture at 10 pixels to the millimetre.
inline QImage rasterPage(const QString& pdf, int page, const QString& folder) {
  const QString stem = folder + "/raster";
  const QString number = QString::number(page + 1);
  runTool("pdftoppm", {"-png", "-r", "254", "-f", number, "-l", number, "-singlefile", pdf, stem});
  return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

inline constexpr double kRasterPxPerMm = 10;

// True when every pixel of the box (paper millimetres) is nearly white.
inline bool isBlank(const QImage& image, const report::Box& box) {
  for (int y = static_cast<int>(box.y * kRasterPxPerMm); y < static_cast<int>(box.bottom() * kRasterPxPerMm); ++y)
    for (int x = static_cast<int>(box.x * kRasterPxPerMm); x < static_cast<int>(box.right() * kRasterPxPerMm); ++x)
      if (qGray(image.pixel(x, y)) < 200) return false;
  return true;
}

}  // namespace carvetra::test
