#pragma once
// The message of a write that failed: a full disk is said as such, whatever the action;
// any other cause gets the action's own message.
#include <QString>
#include <string>

#include "gui/ui/platform.h"

class QWidget;

namespace carvetra {

inline constexpr const char* kDiskFull =
    "Attenzione: il disco è pieno e non è stato possibile salvare i dati.\r\n\r\n"
    "Liberare spazio sul disco e riprovare.";

// Shows the full-disk warning (OK) when cause tells of a full disk, otherwise the
// message of the given kind and text.
void showWriteFailure(QWidget* parent, const std::string& cause, MsgKind kind, const QString& text);

}  // namespace carvetra
