/*
 * Carries out the editor link's lookups: editorOf finds the shared window named for an archive and
 * casts it to CardEditor. The other functions build on editorOf, and each does nothing when there
 * is no editor.
 */
#include "gui/search/editor_link.h"

#include <QLabel>
#include <QLineEdit>

#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"

namespace carvetra {

CardEditor* editorOf(Archive archive) {
  // Certificati keeps this default; the switch only changes the name for the other two archives.
  const char* name = window_name::kCertificati;
  switch (archive) {
    case Archive::Veicoli: name = window_name::kVeicoli; break;
    case Archive::Deleghe: name = window_name::kDeleghe; break;
    case Archive::Certificati: break;
  }
  // Gives nullptr when the window is missing or is not a CardEditor.
  return dynamic_cast<CardEditor*>(sharedWindow(name));
}

std::string archivePathOf(Archive archive) {
  const CardEditor* editor = editorOf(archive);
  return editor ? editor->archivePath() : std::string();
}

bool showInEditor(Archive archive, const Record& card, std::int64_t index) {
  CardEditor* editor = editorOf(archive);
  // With no editor, the caller goes on as if the card had been shown.
  if (!editor) return true;
  if (!editor->mayLeaveCard()) return false;
  editor->loadCard(card, index);
  return true;
}

void importIntoEditor(Archive target, const Record& card, std::span<const FieldDef> fields) {
  CardEditor* editor = editorOf(target);
  if (!editor) return;
  for (const FieldDef& f : fields) {
    // ownControl skips a control of the same name in a dialog the editor owns; a field with no txt
    // control is left out.
    if (auto* txt = ownControl<QLineEdit>(editor->editorWindow(), "txt" + qstr(f.name))) {
      txt->setText(QString::fromStdString(card.text(FieldName::of(f))));
      txt->setCursorPosition(0);  // the start of the value in view, as a clerk reads it
    }
  }
}

}  // namespace carvetra
