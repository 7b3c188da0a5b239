/*
 * Maps archives and mode names to the long-lived editors, found by name through findWindow, and
 * pushes cards into them; each action does nothing when the editor cannot be found or made.
 */
#include "search/editor_link.h"

#include <QLabel>
#include <QLineEdit>

#include "app/platform.h"
#include "app/widgets.h"
#include "app/windows.h"
#include "editors/frmcertificati.h"
#include "editors/frmdeleghe.h"
#include "editors/frmveicoli.h"

namespace carvetra {

std::string archivePathOf(Archive archive) {
  const EditorWindow* editor = editorOf(archive);
  return editor ? editor->archivePath() : std::string();
}

// Certificati, and any value outside the enum, fall through to the certificate editor.
EditorWindow* editorOf(Archive archive) {
  switch (archive) {
    case Archive::Veicoli:
      return findWindow<TfrmVeicoli>();
    case Archive::Deleghe:
      return findWindow<TfrmDeleghe>();
    case Archive::Certificati:
      break;
  }
  return findWindow<TfrmCertificati>();
}

std::optional<Archive> archiveOfMode(const QString& mode) {
  // The match is case-sensitive after trimming codes up to 32: " deleghe\r\n" gives Deleghe, and
  // "Veicoli" gives nothing.
  const QString m = trimmedText(mode);
  if (m == QLatin1String("veicoli")) return Archive::Veicoli;
  if (m == QLatin1String("deleghe")) return Archive::Deleghe;
  if (m == QLatin1String("certificati")) return Archive::Certificati;
  return std::nullopt;
}

void showInEditor(Archive archive, const Record& card, std::int64_t index) {
  if (EditorWindow* editor = editorOf(archive)) editor->loadCard(card, index);
}

void importIntoEditor(Archive target, const Record& card, std::span<const FieldDef> fields) {
  EditorWindow* editor = editorOf(target);
  if (!editor) return;
  for (const FieldDef& f : fields) {
    // Fields without a text control of their own in the editor are skipped, and same-named fields
    // in dialogs it owns are passed over.
    if (auto* txt = ownControl<QLineEdit>(editor, "txt" + qstr(f.name)))
      txt->setText(QString::fromStdString(card.text(f.name)));
  }
}

}  // namespace carvetra
