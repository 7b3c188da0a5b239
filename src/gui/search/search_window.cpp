/*
 * Shows a panel of text filters for one archive and searches the archive with them. On success it
 * swaps to a ResultPanel at the same spot, where the user can find and pick matching cards.
 * btnCercaClick builds a CardFilter from the fields, collects the lines of accepted cards and
 * shows them. A double-click reads the card again by its position. Only the kind's modes whose
 * editor equals the caller given to setCaller then act on that card.
 */
#include "gui/search/search_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/archive/archive_file.h"
#include "core/log/log.h"
#include "core/search/match.h"
#include "gui/documents/list_printing.h"
#include "gui/search/editor_link.h"
#include "gui/search/result_panel.h"
#include "gui/ui/access_message.h"
#include "gui/ui/platform.h"
#include "gui/ui/text_input.h"
#include "gui/ui/widgets.h"

namespace carvetra {

namespace {

constexpr int kRowTop = 124;
constexpr int kRowHeight = 62;
constexpr int kColumnLeft[2] = {16, 424};
constexpr int kColumnWidth = 393;

}  // namespace

// Both panels occupy the same place; only the filter panel is visible until a search succeeds.
SearchWindow::SearchWindow(const SearchKind& kind, QWidget* parent)
    : FramedDialog(862, 560, colour::kDialogTop, Qt::white, parent), kind_(kind) {
  setObjectName(qstr(kind.objectName));
  setWindowTitle(qstr(kind.title));
  panAvvio_ = buildFilterPanel();
  panContainer_ = new ResultPanel(true, this);
  panContainer_->move(panAvvio_->pos());
  panContainer_->hide();
  connect(panContainer_, &ResultPanel::chosen, this, &SearchWindow::chosen);
  connect(panContainer_, &ResultPanel::closeRequested, this, &QDialog::reject);
  connect(panContainer_, &ResultPanel::printRequested, this,
          [this] { printList(this, qstr(kind_.listTitle), panContainer_->lines()); });
}

QWidget* SearchWindow::buildFilterPanel() {
  // The window's gradient shows through the panel, from edge to edge.
  QWidget* panel = centredPanel("panAvvio", 833, 529, this);

  auto* logo = new QLabel(panel);
  logo->setObjectName("imgLogo");
  logo->setPixmap(bannerPicture(801, 56, trimmedText(qstr(kind_.title))));
  logo->setGeometry(16, 10, 801, 56);
  const QFont verdana = fontOf(QStringLiteral("Verdana"), 12);
  auto* intro = textLabel(QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                         "nelle schede da trovare e premere il pulsante Cerca."),
                          verdana, Qt::black, panel);
  intro->setWordWrap(true);
  intro->setGeometry(16, 74, 801, 40);

  const QFont bold = fontOf(QStringLiteral("Verdana"), 12, true);
  // The size of filters_ sets the number of fields, and kind_.filters is indexed alongside it, so
  // the kind must define at least that many. Each field joins the tab chain after the previous
  // one.
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    const FilterDef& f = kind_.filters[i];
    // Filters fill the grid left to right, then down. For example, i = 3 goes to x 424 and y 124 +
    // 62 = 186; its caption sits at y and its field 22 pixels lower.
    const int x = kColumnLeft[i % 2];
    const int y = kRowTop + static_cast<int>(i / 2) * kRowHeight;
    textLabel(qstr(f.caption), verdana, Qt::black, panel)->setGeometry(x, y, kColumnWidth, 18);
    auto* field = new QLineEdit(panel);
    field->setObjectName("txt" + qstr(f.field.view()));
    acceptOnlyCp1252(field);
    field->setFont(bold);
    field->setGeometry(x, y + 22, kColumnWidth, 28);
    focusHighlight("eff" + qstr(f.field.view()), field);
    field->installEventFilter(this);
    if (i > 0) setTabOrder(filters_[i - 1], field);
    filters_[i] = field;
  }

  textLabel(QStringLiteral("Lasciare in bianco tutti gli altri campi."), verdana, Qt::black, panel)
      ->setGeometry(16, 430, 801, 18);
  textLabel(QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."), verdana,
            Qt::black, panel)
      ->setGeometry(16, 450, 801, 18);

  auto* btnAnnulla = pushButton("btnAnnulla", QStringLiteral("Chiudi"), panel);
  btnAnnulla->setGeometry(16, 477, 130, 36);
  auto* btnCerca = pushButton("btnCerca", QStringLiteral("Cerca"), panel);
  btnCerca->setGeometry(687, 477, 130, 36);
  lblAttendere_ = textLabel(QStringLiteral("Ricerca schede in corso. Attendere..."),
                            fontOf(QStringLiteral("Verdana"), 12, true), colour::kDarkCyan, panel);
  lblAttendere_->setObjectName("lblAttendere");
  lblAttendere_->setAlignment(Qt::AlignCenter);
  lblAttendere_->setGeometry(160, 485, 513, 20);
  lblAttendere_->hide();
  lblConta_ = hiddenLabel("lblConta", QString(), panel);
  lblMemory_ = hiddenLabel("lblMemory", QString(), panel);

  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  // On press the wait label is shown and repainted at once, so it is drawn before the search
  // blocks inside the clicked handler.
  connect(btnCerca, &QPushButton::pressed, this, [this] {
    lblAttendere_->show();
    lblAttendere_->repaint();
  });
  connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
  return panel;
}

// Also puts the caller's archive name in a hidden label.
void SearchWindow::setCaller(Archive caller) {
  caller_ = caller;
  lblMemory_->setText(qstr(archiveName(caller)));
}

// Only a real showing, not a return from the taskbar, clears the find key and focuses the first
// filter.
void SearchWindow::showEvent(QShowEvent* event) {
  FramedDialog::showEvent(event);
  if (event->spontaneous()) return;
  panContainer_->forgetKey();
  filters_[0]->setFocus();
}

// Clears the results and hides the wait label so that neither carries over to the next showing.
void SearchWindow::done(int result) {
  panContainer_->clear();
  lblAttendere_->hide();
  FramedDialog::done(result);
}

// Enter in a filter moves focus to the next filter and is consumed. The focus wraps: with six
// filters, Enter in the sixth goes to the first. Other keys pass through.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return FramedDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    if (filters_[i] != watched) continue;
    filters_[(i + 1) % filters_.size()]->setFocus();
    return true;
  }
  return false;
}

// Every field is added to the filter, blank or not, and the number of required fields goes into
// the hidden lblConta. cause starts with the text logged when no archive path is named; a failed
// read is logged with what collectLines leaves there. On failure the filter panel stays shown. On
// success the panels swap, and the find box gets focus with no key.
void SearchWindow::btnCercaClick() {
  CardFilter filter(layoutOf(kind_.archive));
  for (std::size_t i = 0; i < filters_.size(); ++i)
    filter.add(kind_.filters[i].field, filters_[i]->text().toStdString());
  lblConta_->setText(QString::number(filter.required()));

  path_ = archivePathOf(kind_.archive);
  ResultList results;
  const auto accept = [&filter](const std::uint8_t* record) { return filter.accepts(record); };
  std::string cause = "no editor holds the archive to search";
  if (path_.empty() || !collectLines(path_, kind_.line, accept, results, &cause)) {
    logFailure("Cerca", cause);
    showMessage(this, MsgKind::Plain, qstr(kAccessMessage));
    return;
  }
  panContainer_->setResults(std::move(results));
  panAvvio_->hide();
  panContainer_->show();
  panContainer_->forgetKey();
  panContainer_->focusTrova();
}

// Only modes for the calling editor act. An importing mode copies that mode's fields into the
// editor. Otherwise the card is shown in the editor, and a false result keeps the search open.
// With no position, or a card that cannot be read, the window simply closes.
void SearchWindow::chosen(std::optional<std::int64_t> position) {
  const RecordLayout& layout = layoutOf(kind_.archive);
  Record card(layout);
  // The card is read again at its own position: another workstation may have saved it
  // since the search, and a line's text alone may stand for several cards.
  if (position && readCard(path_, *position, card)) {
    for (const ModeAction& action : kind_.modes) {
      if (action.editor != caller_) continue;
      if (action.imports()) importIntoEditor(action.editor, card, importedFields(layout, action));
      // The editor kept its unsaved card: the search stays open, as it was.
      else if (!showInEditor(action.editor, card, *position))
        return;
    }
  }
  accept();
}

}  // namespace carvetra
