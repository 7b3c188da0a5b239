/*
 * When the cause reads as a full disk, an OK-only warning replaces the caller's kind and text.
 */
#include "gui/ui/write_failure.h"

#include "core/io/file.h"

namespace carvetra {

void showWriteFailure(QWidget* parent, const std::string& cause, MsgKind kind, const QString& text) {
  if (io::isDiskFull(cause))
    showMessage(parent, MsgKind::Warning, QString::fromUtf8(kDiskFull), QMessageBox::Ok);
  else
    showMessage(parent, kind, text);
}

}  // namespace carvetra
