#pragma once
// The program's own pictures: SVG files in the picture resource (src/gui/ui/pictures/),
// drawn at the size each window asks for. The few pictures that carry a text (the logo,
// the launcher's tiles, banners) get it written here, in the windows' fonts.
#include <QPixmap>
#include <QString>

#include "core/archive/archives.h"

namespace carvetra {

// The picture "name.svg" of the resource at that size, drawn once per run and then shared.
// A name with no file gives an empty picture and a critical message naming it, which the
// window tests turn into a failure.
QPixmap picture(const QString& name, QSize size);
inline QPixmap picture(const QString& name, int side) { return picture(name, QSize(side, side)); }
// The picture at that height, as wide as its own proportions make it.
QPixmap pictureOfHeight(const QString& name, int height);
bool pictureExists(const QString& name);

QPixmap logoPicture(int width, int height);
// The launcher's column of the application of an archive: the tile, its button and its
// description.
QPixmap applicationTile(Archive app);         // 288 x 268
QPixmap applicationButton(Archive app);       // 281 x 42
QPixmap applicationDescription(Archive app);  // 290 x 105
QPixmap websiteBanner(int width, int height);
// The banner at the top of the information window.
QPixmap headingPicture(int width, int height);
// The maker's picture in the splash window.
QPixmap makerPicture(int width, int height);

}  // namespace carvetra
