/*
 * Shared frame of the card editors: an exit button that closes the window, loading of a stored
 * card into controls named after its fields, and, on close, storing remembered data before the
 * launcher is shown again.
 */
#include "editors/editor_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/frmavvio.h"
#include "app/pictures.h"
#include "app/windows.h"

namespace carvetra {

EditorWindow::EditorWindow(QWidget* parent) : FullScreenWindow(QColor(0x5D, 0x85, 0xA6), parent) {
  auto* cmdEsci = new ImageButton("cmdEsci", roundIcon(Icon::Esci, 48), panel());
  cmdEsci->move(927, 10);
  // Closing goes through closeEvent below, so the exit button also stores defaults and brings back
  // the launcher.
  connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
}

namespace {

// The editor's own control: a search or attachment window it owns may carry a control
// of the same name (the delegation search has its own txtData), which must not be hit.
template <class T>
T* ownControl(QWidget* editor, const QString& name) {
  // findChildren searches the whole subtree; the window() test keeps only controls not inside
  // another top-level window, and the first such one is returned.
  for (T* control : editor->findChildren<T*>(name))
    if (control->window() == editor) return control;
  return nullptr;
}

}  // namespace

// A field with no control of its name is skipped, and a flag whose text flagFromText rejects
// leaves the check box as it was.
void EditorWindow::loadCard(const Record& card, std::int64_t index) {
  const RecordLayout& layout = card.layout();
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const FieldDef& f = layout.field(i);
    const QString name = QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
    const QString value = QString::fromStdString(card.text(i));
    if (f.kind == FieldKind::Text) {
      if (auto* txt = ownControl<QLineEdit>(this, "txt" + name)) txt->setText(value);
    } else if (f.kind == FieldKind::Attachment) {
      if (auto* lbl = ownControl<QLabel>(this, "lbl" + name)) lbl->setText(value);
    } else if (const auto flag = flagFromText(card.text(i))) {
      if (auto* chk = ownControl<QCheckBox>(this, "chk" + name)) chk->setChecked(*flag);
    }
  }
  if (auto* pos = ownControl<QLabel>(this, "lblPosizione")) pos->setText(QString::number(index + 1));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  storeDefaults();
  FullScreenWindow::closeEvent(event);
  findWindow<TfrmAvvio>()->showMaximized();
}

}  // namespace carvetra
