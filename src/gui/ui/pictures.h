#pragma once
// The program's own pictures: SVG files in the picture resource (src/gui/ui/pictures/),
// drawn at the size each window asks for. The few pictures that carry a text (the logo,
// the launcher's tiles, banners) get it written here, in the windows' fonts.
#include <QPixmap>
#include <QString>

namespace carvetra {

// The picture "name.svg" of the resource at that size, drawn once per run and then shared.
// A name with no file gives an empty picture and a critical message naming it, which the
// window tests turn into a failure.
QPixmap picture(const QString& name, QSize size);
inline QPixmap picture(const QString& name, int side) { return picture(name, QSize(side, side)); }
// The picture at that height, as wide as its own proportions make it.
QPixmap pictureOfHeight(const QString& name, int height);
bool pictureExists(const QString& name);

enum class Application { Veicoli, Deleghe, Certificati };

QPixmap logoPicture(int width, int height);
// The launcher's column of an application: the tile, its button and its description.
QPixmap applicationTile(Application app);         // 288 x 268
QPixmap applicationButton(Application app);       // 281 x 42
QPixmap applicationDescription(Application app);  // 290 x 105
QPixmap websiteBanner(int width, int height);
// The banner at the top of the information window.
QPixmap headingPicture(int width, int height);
// The maker's picture in the splash window.
QPixmap makerPicture(int width, int height);

}  // namespace carvetra
