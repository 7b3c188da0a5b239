#pragma once
#include <QPixmap>
#include <QString>

namespace carvetra {

// The picture of a button of an editor's bar or of a small button beside a field, by
// the button's name; wide buttons carry their word as well.
QPixmap editorButtonPicture(const QString& control);

}  // namespace carvetra
