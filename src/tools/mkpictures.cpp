// Draws the program's SVG pictures into PNG files, for a build whose Qt has no SVG
// module (the Windows one): each picture at the sizes the windows ask for, at 100, 125,
// 150 and 200 % scaling, and on a ladder of heights in between, so that any other size
// is a small step down from a sharp drawing. Also the program's icon, as a Windows icon
// file with one PNG image per size.
//
//   carvetra-mkpictures SVG_FOLDER ICON_SVG OUTPUT_FOLDER
//
// OUTPUT_FOLDER receives NAME/HEIGHT.png for every picture, index.txt (one line a
// picture: its name, its own width and height, then the heights drawn), pictures.qrc
// (the resource :/pictures/ of the PNG build) and carvetra.ico.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// The scaling settings Windows offers on the screens offices have.
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};
// The square sizes the windows draw their icons at.
constexpr int kIconSides[] = {16, 20, 22, 24, 28, 32, 40, 48};
// Icon file sizes: the ones the shell shows (menu, taskbar, desktop, Explorer views).
constexpr int kIcoSides[] = {16, 20, 24, 32, 40, 48, 64, 256};

int fail(const QString& why) {
  std::fprintf(stderr, "carvetra-mkpictures: %s\n", qPrintable(why));
  return 1;
}

QImage render(QSvgRenderer& svg, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// The heights, in device pixels, a picture of that own height is drawn at.
std::set<int> heightsFor(int ownHeight) {
  std::set<int> heights;
  const auto add = [&](double h) { heights.insert(std::max(1, static_cast<int>(std::lround(h)))); };
  for (double s : kScales) {
    add(ownHeight * s);
    for (int side : kIconSides)
      if (side <= std::max(ownHeight, 48)) add(side * s);
  }
  // A ladder of ratio 2^(1/4): any size up to twice the largest is at most 19 % below a
  // drawn one.
  const double top = 2.0 * std::max(ownHeight, 96);
  for (double h = 16; h <= top * 1.2; h *= std::pow(2.0, 0.25)) add(h);
  return heights;
}

bool writeIco(QSvgRenderer& svg, const QString& path) {
  QByteArray images;
  QByteArray directory;
  const auto le16 = [](QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
  const auto le32 = [&](QByteArray& b, quint32 v) {
    le16(b, static_cast<int>(v & 0xFFFF));
    le16(b, static_cast<int>(v >> 16));
  };
  const int count = static_cast<int>(std::size(kIcoSides));
  const quint32 firstImage = 6 + 16 * count;
  for (int side : kIcoSides) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!render(svg, QSize(side, side)).save(&buffer, "PNG")) return false;
    directory.append(char(side == 256 ? 0 : side)).append(char(side == 256 ? 0 : side));
    directory.append(char(0)).append(char(0));  // no palette, reserved
    le16(directory, 1);                         // colour planes
    le16(directory, 32);                        // bits per pixel
    le32(directory, static_cast<quint32>(png.size()));
    le32(directory, firstImage + static_cast<quint32>(images.size()));
    images += png;
  }
  QByteArray file;
  le16(file, 0);
  le16(file, 1);  // an icon
  le16(file, count);
  file += directory + images;
  QSaveFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) return fail("uso: carvetra-mkpictures CARTELLA_SVG ICONA_SVG CARTELLA_DI_USCITA");
  const QDir from(QString::fromLocal8Bit(argv[1]));
  const QString iconSvg = QString::fromLocal8Bit(argv[2]);
  QDir out(QString::fromLocal8Bit(argv[3]));
  if (!out.removeRecursively() || !QDir().mkpath(out.path())) return fail("non posso preparare " + out.path());

  QString index;
  QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n");
  qrc += QStringLiteral("  <file>index.txt</file>\n");
  const QStringList names = from.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
  if (names.isEmpty()) return fail("nessuna immagine SVG in " + from.path());
  for (const QString& file : names) {
    QSvgRenderer svg(from.filePath(file));
    const QString name = file.chopped(4);
    const QSize own = svg.defaultSize();
    if (!svg.isValid() || own.isEmpty()) return fail("immagine non valida: " + file);
    out.mkpath(name);
    index += QStringLiteral("%1 %2 %3").arg(name).arg(own.width()).arg(own.height());
    for (int h : heightsFor(own.height())) {
      const int w = std::max(1, static_cast<int>(std::lround(double(own.width()) * h / own.height())));
      const QString png = QStringLiteral("%1/%2.png").arg(name).arg(h);
      if (!render(svg, QSize(w, h)).save(out.filePath(png), "PNG")) return fail("non posso scrivere " + png);
      index += QStringLiteral(" %1").arg(h);
      qrc += QStringLiteral("  <file>%1</file>\n").arg(png);
    }
    index += '\n';
  }
  qrc += QStringLiteral("</qresource>\n</RCC>\n");

  QSvgRenderer icon(iconSvg);
  if (!icon.isValid()) return fail("icona non valida: " + iconSvg);
  if (!writeIco(icon, out.filePath(QStringLiteral("carvetra.ico")))) return fail("non posso scrivere carvetra.ico");

  for (const auto& [fileName, text] :
       {std::pair{QStringLiteral("index.txt"), index}, std::pair{QStringLiteral("pictures.qrc"), qrc}}) {
    QSaveFile f(out.filePath(fileName));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
      return fail("non posso scrivere " + fileName);
  }
  return 0;
}
