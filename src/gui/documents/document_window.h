#pragma once
// What the print and preview windows of the documents share: the instruction picture,
// "Annulla" and the action button, and the template they fill from the editor that
// owns them. The windows read the editor's controls as they are on screen and write
// nothing back.
#include <QDialog>
#include <string>
#include <string_view>

#include "core/documents/document_templates.h"

namespace carvetra {

class DocumentWindow : public QDialog {
  Q_OBJECT
 public:
  enum class Action { Stampa, Anteprima };

 protected:
  DocumentWindow(Document document, Action action, QWidget* parent);
  void paintEvent(QPaintEvent* event) override;

 private:
  void btnStampaClick();
  std::string controlText(std::string_view control) const;

  Document document_;
  Action action_;
  // The window's own copy of the template.
  DocumentTemplate template_;
};

}  // namespace carvetra
