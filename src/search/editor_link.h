#pragma once
// How the search, list, export and attachment windows reach the archives and the
// long-lived card editors.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/widgets.h"
#include "archive/record.h"
#include "search/kinds.h"

namespace carvetra {

class EditorWindow;

// The file of an archive: beside the program, or for certificates the yearly archive
// open in the certificate editor (empty while it has none).
std::string archivePathOf(Archive archive);

EditorWindow* editorOf(Archive archive);

// The editor a mode names: "veicoli", "deleghe" or "certificati" (exact, after trimming).
std::optional<Archive> archiveOfMode(const QString& mode);

// A control that belongs to the window itself, not to a dialog the window owns: a
// search window owned by the delegation editor has a txtData of its own too.
template <class T>
T* ownControl(QWidget* window, const QString& name) {
  for (T* control : window->findChildren<T*>(name))
    if (control->window() == window) return control;
  return nullptr;
}

// Shows the card stored at index in the editor of its archive.
void showInEditor(Archive archive, const Record& card, std::int64_t index);

// Writes each field of card among fields into the text field of the same name of the
// editor of target, trimmed; nothing else of that editor changes.
void importIntoEditor(Archive target, const Record& card, std::span<const FieldDef> fields);

}  // namespace carvetra
