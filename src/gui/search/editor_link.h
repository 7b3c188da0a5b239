#pragma once
// How the search, list, export and attachment windows reach the archives and the
// long-lived card editors: through the small interface the editors implement, never by
// including them.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/archive/record.h"
#include "core/search/kinds.h"
#include "gui/ui/widgets.h"

namespace carvetra {

// What the windows of this folder ask of a card editor.
class CardEditor {
 public:
  virtual ~CardEditor() = default;
  // The editor's window, whose controls receive what a search hands back.
  virtual QWidget* editorWindow() = 0;
  // The archive the editor keeps its cards in.
  virtual std::string archivePath() const = 0;
  // Shows a stored card: every control from the record, and its position.
  virtual void loadCard(const Record& card, std::int64_t index) = 0;
  // Before the card on screen is replaced: when it holds unsaved changes, asks whether
  // to save them. False when the card must stay (the user cancelled, or the save did
  // not happen).
  virtual bool mayLeaveCard() = 0;
};

// The editor of an archive; nullptr when the program has none (a window under test).
CardEditor* editorOf(Archive archive);

// The file of an archive: beside the program, or for certificates the yearly archive
// open in the certificate editor (empty while it has none).
std::string archivePathOf(Archive archive);

// A control that belongs to the window itself, not to a dialog the window owns: a
// search window owned by the delegation editor has a txtData of its own too.
template <class T>
T* ownControl(QWidget* window, const QString& name) {
  for (T* control : window->findChildren<T*>(name))
    if (control->window() == window) return control;
  return nullptr;
}

// Shows the card stored at index in the editor of its archive, once the editor may leave
// the card it shows; false when it keeps it.
bool showInEditor(Archive archive, const Record& card, std::int64_t index);

// Writes each field of card among fields into the text field of the same name of the
// editor of target, trimmed; nothing else of that editor changes.
void importIntoEditor(Archive target, const Record& card, std::span<const FieldDef> fields);

}  // namespace carvetra
