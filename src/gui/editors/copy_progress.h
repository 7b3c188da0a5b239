#pragma once
// A large attachment is copied off the windows' thread, with a window that shows how
// far the copy has gone and a button "Annulla" that stops it.
#include <string>

#include "core/editors/attachment_copy.h"

class QWidget;

namespace carvetra {

// Copies source over target (copyAttachment) on a thread of its own while the window
// frmCopiaAllegato is shown over parent; returns once the copy is over. Stopped when
// the user pressed "Annulla" (or closed the window) or the program is ending.
CopyEnd copyWithProgress(QWidget* parent, const std::string& source, const std::string& target, std::string* cause);

}  // namespace carvetra
