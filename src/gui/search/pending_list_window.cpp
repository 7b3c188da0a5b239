#include "gui/search/pending_list_window.h"

#include "core/archive/archive_file.h"
#include "core/archive/text.h"
#include "gui/documents/list_printing.h"
#include "gui/search/editor_link.h"
#include "gui/search/result_panel.h"

namespace carvetra {

PendingListWindow::PendingListWindow(const PendingKind& kind, QWidget* parent)
    : FramedDialog(862, 560, Qt::black, Qt::white, parent), kind_(kind) {
  setObjectName(qstr(kind.objectName));
  setWindowTitle(' ' + qstr(kind.listTitle));
  panContainer_ = new ResultPanel(false, this);
  panContainer_->move((width() - panContainer_->width()) / 2, (height() - panContainer_->height()) / 2);
  connect(panContainer_, &ResultPanel::chosen, this, &PendingListWindow::chosen);
  connect(panContainer_, &ResultPanel::closeRequested, this, &QDialog::reject);
  connect(panContainer_, &ResultPanel::printRequested, this,
          [this] { printList(this, qstr(kind_.listTitle), panContainer_->lines()); });
  build();
  panContainer_->focusTrova();
}

void PendingListWindow::build() {
  panContainer_->forgetKey();
  // No yearly archive is named before the certificate editor has one: nothing to list.
  path_ = archivePathOf(kind_.archive);
  if (path_.empty()) return;
  const RecordLayout& layout = layoutOf(kind_.archive);
  const int flag = layout.indexOf(kind_.flagField);  // a flag of the archive: checked when built
  const std::string listed = toCp1252(kind_.listedValue);
  const auto accept = [&](const std::uint8_t* record) {
    return trimmed(slotBytes(layout, record, flag)) == listed;
  };
  ResultList results;
  // A list that cannot be read shows what was read, without a message.
  collectLines(path_, kind_.line, accept, results);
  panContainer_->setResults(std::move(results));
}

void PendingListWindow::showEvent(QShowEvent* event) {
  FramedDialog::showEvent(event);
  panContainer_->focusTrova();
}

void PendingListWindow::done(int result) {
  panContainer_->clear();
  FramedDialog::done(result);
}

void PendingListWindow::chosen(std::optional<std::int64_t> position) {
  Record card(layoutOf(kind_.archive));
  if (position && readCard(path_, *position, card)) showInEditor(kind_.archive, card, *position);
  accept();
}

}  // namespace carvetra
