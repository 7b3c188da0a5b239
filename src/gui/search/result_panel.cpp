/*
 * Provides the result list shared by the search and pending windows. A list model holds the result
 * lines and colours each line by its deadline. A panel adds a find-next box, the list, and close
 * and print buttons. Owners fill the panel with setResults and hear back through three signals.
 * chosen fires on a double-click and carries the card position from the same row; printRequested
 * and closeRequested come from the buttons. Find-next walks the lines from the selected row and
 * remembers the last key, so a repeated click moves on.
 */
#include "gui/search/result_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

#include "core/search/match.h"
#include "core/text/text.h"
#include "gui/ui/platform.h"
#include "gui/ui/widgets.h"
#include "gui/ui/window_frame.h"

namespace carvetra {

namespace {

// Every row reports this width in its size hint, so the horizontal scroll bar reaches lines wider
// than the list.
constexpr int kItemWidth = 1600;

const QColor kCrimson(0xDC, 0x14, 0x3C);
const QColor kDarkRed(0x8B, 0x00, 0x00);
const QColor kDarkOrange(0xFF, 0x8C, 0x00);

// InTime, and any value not listed, draws in black.
QColor colourOf(Deadline deadline) {
  switch (deadline) {
    case Deadline::Overdue: return kDarkRed;
    case Deadline::Undated: return kDarkOrange;
    case Deadline::InTime: break;
  }
  return Qt::black;
}

}  // namespace

// Each row is one font line high plus 2 pixels. The size is computed once, since every row uses
// the same font.
ResultModel::ResultModel(QObject* parent) : QAbstractListModel(parent), font_(listFont()) {
  itemSize_ = QSize(kItemWidth, QFontMetrics(font_).height() + 2);
}

// deadlines is padded with InTime or cut to the number of lines. An empty vector, as the search
// windows pass, therefore draws every line in black.
void ResultModel::setResults(ResultList results, std::vector<Deadline> deadlines) {
  beginResetModel();
  results_ = std::move(results);
  deadlines_ = std::move(deadlines);
  deadlines_.resize(results_.size(), Deadline::InTime);
  endResetModel();
}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

// The row check keeps indexing into the lines and deadlines_ in range. Lines are read as UTF-8
// text.
QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(results_.lines[static_cast<std::size_t>(index.row())]);
    case Qt::FontRole: return font_;
    case Qt::ForegroundRole: return colourOf(deadlines_[static_cast<std::size_t>(index.row())]);
    case Qt::SizeHintRole: return itemSize_;
    default: return {};
  }
}

// Fixed layout: instructions, find box and button, the list, an optional count line, and the
// buttons. Both scroll bars always show.
ResultPanel::ResultPanel(bool withCount, QWidget* parent) : QWidget(parent) {
  setObjectName("panContainer");
  setGeometry(0, 0, 833, 529);
  // Unfilled: the window's gradient shows through, from edge to edge.

  const QFont verdana = fontOf(QStringLiteral("Verdana"), 12);
  // Each instruction keeps to one line of the panel.
  const QFont instructions = fontOf(QStringLiteral("Verdana"), 10);
  textLabel(QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare "
                           "e premere il pulsante Trova."),
            instructions, Qt::black, this)
      ->setGeometry(16, 12, 801, 20);
  textLabel(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                           "fare di nuovo clic su Trova."),
            instructions, Qt::black, this)
      ->setGeometry(16, 32, 801, 20);

  txtTrova_ = new QLineEdit(this);
  txtTrova_->setObjectName("txtTrova");
  txtTrova_->setFont(fontOf(QStringLiteral("Verdana"), 12, true));
  txtTrova_->setGeometry(16, 62, 660, 30);
  btnTrova_ = pushButton("btnTrova", QStringLiteral("Trova"), this);
  btnTrova_->setGeometry(690, 62, 127, 30);

  model_ = new ResultModel(this);
  lstRecords_ = new QListView(this);
  lstRecords_->setObjectName("lstRecords");
  lstRecords_->setGeometry(16, 104, 801, 273);
  lstRecords_->setModel(model_);
  lstRecords_->setUniformItemSizes(true);
  lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRecords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstRecords_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setFont(listFont());

  textLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), verdana, kCrimson,
            this)
      ->setGeometry(16, 384, 801, 20);
  if (withCount) {
    lblTrovate_ = textLabel(QString(), fontOf(QStringLiteral("Verdana"), 12, true), colour::kDarkCyan, this);
    lblTrovate_->setObjectName("lblTrovate");
    lblTrovate_->setGeometry(16, 410, 801, 20);
  }

  auto* btnChiudi = pushButton("btnChiudi", QStringLiteral("Chiudi"), this);
  btnChiudi->setGeometry(16, 477, 130, 36);
  auto* btnStampa = pushButton("btnStampa", QStringLiteral("Stampa"), this);
  btnStampa->setGeometry(687, 477, 130, 36);
  // Enter in txtTrova leads to Trova, where Enter presses it.
  btnTrova_->setAutoDefault(true);

  setTabOrder(txtTrova_, btnTrova_);
  setTabOrder(btnTrova_, lstRecords_);
  // The filters catch Enter in the find box and double-clicks on the list's viewport before the
  // widgets themselves handle them.
  txtTrova_->installEventFilter(this);
  lstRecords_->viewport()->installEventFilter(this);
  connect(btnTrova_, &QPushButton::clicked, this, &ResultPanel::btnTrovaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &ResultPanel::closeRequested);
  connect(btnStampa, &QPushButton::clicked, this, &ResultPanel::printRequested);
}

// When the count line is present, it reports the new number of rows; 12 lines put 12 in the text.
void ResultPanel::setResults(ResultList results, std::vector<Deadline> deadlines) {
  model_->setResults(std::move(results), std::move(deadlines));
  if (lblTrovate_)
    lblTrovate_->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(model_->rowCount()));
}

// Passes an empty list, which also empties the deadlines.
void ResultPanel::clear() { model_->setResults({}); }

QStringList ResultPanel::lines() const {
  QStringList out;
  out.reserve(model_->rowCount());
  for (const std::string& line : results().lines) out << QString::fromStdString(line);
  return out;
}

void ResultPanel::forgetKey() {
  lastKey_.clear();
  txtTrova_->clear();
}

void ResultPanel::focusTrova() { txtTrova_->setFocus(); }

// Enter in the find box is consumed and moves focus to Trova; other keys go on to the box. A
// double-click is consumed and emits chosen with the position stored for the same row. It emits
// nothing when the click lands below the last line.
bool ResultPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtTrova_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    btnTrova_->setFocus();
    return true;
  }
  if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex index = lstRecords_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    std::optional<std::int64_t> position;
    if (index.isValid()) position = results().positions[static_cast<std::size_t>(index.row())];
    emit chosen(position);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Takes the first selected index; with single selection there is at most one.
std::optional<std::size_t> ResultPanel::selectedRow() const {
  const QModelIndexList rows = lstRecords_->selectionModel()->selectedIndexes();
  if (rows.isEmpty()) return std::nullopt;
  return static_cast<std::size_t>(rows.first().row());
}

// Making the row current also selects it under single selection, and the list scrolls it into
// view.
void ResultPanel::select(std::size_t row) {
  const QModelIndex index = model_->index(static_cast<int>(row));
  lstRecords_->setCurrentIndex(index);
  lstRecords_->scrollTo(index);
}

// An empty list gives a message instead of a search. With no selection, row 0 is selected first so
// the search has a starting row. The key is lower-cased ASCII, and sameKey tells findNextLine
// whether it repeats the last key. A miss leaves the selection as it was, and the key is
// remembered either way.
void ResultPanel::btnTrovaClick() {
  if (model_->rowCount() == 0) {
    showMessage(this, MsgKind::Plain, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    return;
  }
  if (!selectedRow()) select(0);
  const QString key = QString::fromStdString(asciiLower(txtTrova_->text().toStdString()));
  const bool sameKey = key == lastKey_;
  if (const auto row = findNextLine(results().lines, key.toStdString(), *selectedRow(), sameKey)) select(*row);
  lastKey_ = key;
}

}  // namespace carvetra
