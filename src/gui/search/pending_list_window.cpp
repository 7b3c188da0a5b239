/*
 * Lists the cards of one archive whose flag field holds the kind's listed value, with optional
 * deadline summaries. The list is built once, in the constructor. build reads the archive through
 * collectLines and, when the kind rates deadlines, collects a Deadline for each accepted card. It
 * hands the lines and deadlines to a ResultPanel that has no count line. A double-click reads the
 * card again by its position and shows it in the archive's editor. Closing the window clears the
 * panel.
 */
#include "gui/search/pending_list_window.h"

#include <QDate>
#include <QLabel>

#include "core/archive/archive_file.h"
#include "core/text/text.h"
#include "gui/documents/list_printing.h"
#include "gui/search/editor_link.h"
#include "gui/search/result_panel.h"

namespace carvetra {

// Each deadline label exists only when the kind supplies the matching function. The
// other-deadlines label stays hidden until it has text.
PendingListWindow::PendingListWindow(const PendingKind& kind, QWidget* parent)
    : FramedDialog(862, 560, colour::kDialogTop, Qt::white, parent), kind_(kind) {
  setObjectName(qstr(kind.objectName));
  setWindowTitle(' ' + qstr(kind.listTitle));
  panContainer_ = new ResultPanel(false, this);
  panContainer_->move((width() - panContainer_->width()) / 2, (height() - panContainer_->height()) / 2);
  connect(panContainer_, &ResultPanel::chosen, this, &PendingListWindow::chosen);
  connect(panContainer_, &ResultPanel::closeRequested, this, &QDialog::reject);
  connect(panContainer_, &ResultPanel::printRequested, this,
          [this] { printList(this, qstr(kind_.listTitle), panContainer_->lines()); });
  if (kind_.deadline) {
    lblScadenze_ =
        textLabel(QString(), fontOf(QStringLiteral("Verdana"), 12, true), QColor(0x8B, 0x00, 0x00), panContainer_);
    lblScadenze_->setObjectName("lblScadenze");
    lblScadenze_->setGeometry(16, 410, 801, 20);
  }
  if (kind_.otherDeadlines) {
    lblAltreScadenze_ =
        textLabel(QString(), fontOf(QStringLiteral("Verdana"), 10, true), QColor(0xB3, 0x4A, 0x00), panContainer_);
    lblAltreScadenze_->setObjectName("lblAltreScadenze");
    lblAltreScadenze_->setGeometry(16, 432, 801, 40);
    lblAltreScadenze_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAltreScadenze_->hide();
  }
  build();
  panContainer_->focusTrova();
}

void PendingListWindow::build() {
  panContainer_->forgetKey();
  const QDate now = QDate::currentDate();
  // QDate's year, month and day are converted to chrono units so the kind's deadline functions get
  // today in their own type.
  const std::chrono::year_month_day today{std::chrono::year{now.year()},
                                          std::chrono::month{static_cast<unsigned>(now.month())},
                                          std::chrono::day{static_cast<unsigned>(now.day())}};
  // No yearly archive is named before the certificate editor has one: nothing to list.
  path_ = archivePathOf(kind_.archive);
  if (path_.empty()) {
    showDeadlines(0, 0, today);
    return;
  }
  const RecordLayout& layout = layoutOf(kind_.archive);
  const int flag = layout.indexOf(kind_.flagField);  // a flag of the archive: checked when built
  // The listed value is converted to CP-1252 so it can be compared with the archive's raw slot
  // bytes after trimming.
  const std::string listed = toCp1252(kind_.listedValue);
  std::vector<Deadline> deadlines;
  // The deadline is rated only for accepted cards, so deadlines holds one entry per accepted card,
  // in the order they are accepted.
  const auto accept = [&](const std::uint8_t* record) {
    if (trimmed(slotBytes(layout, record, flag)) != listed) return false;
    if (kind_.deadline) deadlines.push_back(kind_.deadline(record, today));
    return true;
  };
  ResultList results;
  // A list that cannot be read shows what was read, without a message.
  collectLines(path_, kind_.line, accept, results);
  // The counts feed the captions. For example, three Overdue and one Undated entries show the
  // overdue caption followed by 3, and pass 1 to otherDeadlines.
  showDeadlines(std::count(deadlines.begin(), deadlines.end(), Deadline::Overdue),
                std::count(deadlines.begin(), deadlines.end(), Deadline::Undated), today);
  panContainer_->setResults(std::move(results), std::move(deadlines));
}

// With no archive path, the other-deadlines function is not called and its label is hidden.
void PendingListWindow::showDeadlines(std::ptrdiff_t overdue, std::ptrdiff_t undated,
                                      std::chrono::year_month_day today) {
  if (lblScadenze_) lblScadenze_->setText(qstr(kind_.overdueCaption) + QString::number(overdue));
  if (!lblAltreScadenze_) return;
  const QString other = path_.empty() ? QString() : qstr(kind_.otherDeadlines(path_, undated, today));
  lblAltreScadenze_->setText(other);
  lblAltreScadenze_->setVisible(!other.isEmpty());
}

void PendingListWindow::showEvent(QShowEvent* event) {
  FramedDialog::showEvent(event);
  panContainer_->focusTrova();
}

// Empties the panel's lines when the dialog closes.
void PendingListWindow::done(int result) {
  panContainer_->clear();
  FramedDialog::done(result);
}

// With no position, or a card that cannot be read, the list still closes.
void PendingListWindow::chosen(std::optional<std::int64_t> position) {
  Record card(layoutOf(kind_.archive));
  // The editor kept its unsaved card: the list stays open, as it was.
  if (position && readCard(path_, *position, card) && !showInEditor(kind_.archive, card, *position)) return;
  accept();
}

}  // namespace carvetra
