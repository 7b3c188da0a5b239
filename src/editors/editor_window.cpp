#include "editors/editor_window.h"

#include <QCloseEvent>

#include "app/frmavvio.h"
#include "app/pictures.h"
#include "app/windows.h"

namespace carvetra {

EditorWindow::EditorWindow(QWidget* parent) : FullScreenWindow(QColor(0x5D, 0x85, 0xA6), parent) {
  auto* cmdEsci = new ImageButton("cmdEsci", roundIcon(Icon::Esci, 48), panel());
  cmdEsci->move(927, 10);
  connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  storeDefaults();
  FullScreenWindow::closeEvent(event);
  bringUp(findWindow<TfrmAvvio>());
}

}  // namespace carvetra
