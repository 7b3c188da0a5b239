#pragma once
// The program's own pictures, drawn in code so that they scale and need no files.
#include <QPixmap>
#include <QString>
#include <functional>

namespace carvetra {

// Each picture is drawn once per run and then shared: several windows show the same
// logo and icons, and drawing text is what start-up spends most on.
QPixmap drawnOnce(const QString& key, const std::function<QPixmap()>& draw);

enum class Application { Veicoli, Deleghe, Certificati };

QPixmap logoPicture(int width, int height);
// The launcher's column of an application: the tile, its button and its description.
QPixmap applicationTile(Application app);         // 288 x 268
QPixmap applicationButton(Application app);       // 281 x 42
QPixmap applicationDescription(Application app);  // 290 x 105
QPixmap websiteBanner(int width, int height);

enum class Icon { Info, Guida, Copyright, Esci };
QPixmap roundIcon(Icon icon, int size);

// The small pictures beside the links of the guide, information and splash windows.
enum class LinkIcon { Pdf, Email, Web };
QPixmap linkIcon(LinkIcon icon, int size);
// The banner at the top of the information window.
QPixmap headingPicture(int width, int height);
// The maker's picture in the splash window.
QPixmap makerPicture(int width, int height);

}  // namespace carvetra
