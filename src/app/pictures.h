#pragma once
// The program's own pictures, drawn in code so that they scale and need no files.
#include <QPixmap>
#include <QString>

namespace carvetra {

enum class Application { Veicoli, Deleghe, Certificati };

QPixmap logoPicture(int width, int height);
// The launcher's column of an application: the tile, its button and its description.
QPixmap applicationTile(Application app);         // 288 x 268
QPixmap applicationButton(Application app);       // 281 x 42
QPixmap applicationDescription(Application app);  // 290 x 105
QPixmap websiteBanner(int width, int height);

enum class Icon { Info, Guida, Copyright, Esci };
QPixmap roundIcon(Icon icon, int size);

}  // namespace carvetra
