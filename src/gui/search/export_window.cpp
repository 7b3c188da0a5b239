/*
 * Shows a read-only grid preview of one archive and writes that same table to a spreadsheet file
 * on request. ExportWindow owns an ExportModel. Each non-spontaneous showing builds a fresh
 * ExportTable from the archive and hands it to the model. The export button writes the model's
 * table rather than reading the archive again. When the preview did not read the whole archive,
 * the export is refused and the cause is logged. Both classes hold the ExportKind by reference, so
 * it must outlive the window.
 */
#include "gui/search/export_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

#include "core/io/end_signals.h"
#include "core/log/log.h"
#include "core/text/text.h"
#include "gui/help/frmguida.h"
#include "gui/search/editor_link.h"
#include "gui/ui/hint_line.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/widgets.h"
#include "gui/ui/windows.h"
#include "gui/ui/write_failure.h"

namespace carvetra {

namespace {

// Background of the information strip along the bottom of the window.
const QColor kSlateBlue(0x6A, 0x5A, 0xCD);

// Yes/no question asked before an export starts.
const char* const kAskExport =
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
// Asked after a successful write; a yes opens the written file through the shell.
const char* const kAskOpen =
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
// Shown after the cause is logged, when the export is refused or the write fails.
const char* const kExportFailed =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.";

}  // namespace

// The model starts on an unloaded table of the kind, so the grid has a table to query before the
// first showing fills it.
ExportModel::ExportModel(const ExportKind& kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), table_(std::make_unique<ExportTable>(kind)) {}

// Swapping inside a reset makes attached views drop their cached rows and ask again. The previous
// table is destroyed when it is replaced.
void ExportModel::setTable(std::unique_ptr<ExportTable> table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

// A flat table: only the invisible root has rows.
int ExportModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_->rowCount());
}

// One extra column in front of the exported fields holds the row number.
int ExportModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kExportColumns + 1; }

// Column 0 shows the 1-based row number, so row 0 shows "1". Column c shows field c-1 of that row,
// converted from CP-1252 bytes. Only the display role is answered.
QVariant ExportModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  if (index.column() == 0) return QString::number(index.row() + 1);
  const std::string_view cell = table_->cell(static_cast<std::size_t>(index.row()), index.column() - 1);
  return QString::fromStdString(fromCp1252(cell));
}

// Section 0 has no ExportColumn and gets fixed texts. Section s maps to kind_.columns[s-1], so
// section 3 reads columns[2]. Vertical headers, negative sections and sections past kExportColumns
// give nothing.
QVariant ExportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section > kExportColumns) return {};
  const ExportColumn* column = section == 0 ? nullptr : &kind_.columns[static_cast<std::size_t>(section - 1)];
  if (role == Qt::DisplayRole) return column ? qstr(column->header) : QStringLiteral("N.");
  if (role == ColumnNameRole) return column ? "col" + qstr(column->field.view()) : QStringLiteral("colNum");
  return {};
}

// Lays out the fixed-size dialog: a top strip with the logo and three buttons, the preview grid,
// and a hint strip at the bottom. The grid is not filled here but on showing.
ExportWindow::ExportWindow(const ExportKind& kind, GuideTopic topic, QWidget* parent)
    : FramedDialog(862, 560, colour::kDialogTop, Qt::white, parent), kind_(kind) {
  setObjectName(qstr(kind.objectName));
  setWindowTitle(qstr(kind.title));
  QWidget* panel = centredPanel("panContainer", 837, 533, this);

  auto* strip = new QWidget(panel);
  strip->setObjectName("panBarra");
  strip->setGeometry(0, 0, 837, 66);
  colourPanelWithLogo(strip, Qt::white, logoPicture(260, 56), {8, 5});
  auto* cmdEsporta = new ImageButton("cmdEsporta", picture(QStringLiteral("esporta"), 48), strip);
  cmdEsporta->move(620, 9);
  auto* icoHand = new QLabel(strip);
  icoHand->setObjectName("icoHand");
  icoHand->setPixmap(picture(QStringLiteral("mano"), 40));
  icoHand->setGeometry(575, 13, 40, 40);
  auto* cmdGuida = new ImageButton("cmdGuida", picture(QStringLiteral("guida"), 48), strip);
  cmdGuida->move(710, 9);
  auto* cmdEsci = new ImageButton("cmdEsci", picture(QStringLiteral("chiudi"), 48), strip);
  cmdEsci->move(775, 9);

  model_ = new ExportModel(kind, this);
  grdRecords_ = new QTableView(panel);
  grdRecords_->setObjectName("grdRecords");
  grdRecords_->setGeometry(8, 74, 821, 409);
  grdRecords_->setModel(model_);
  grdRecords_->setAlternatingRowColors(true);
  grdRecords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRecords_->verticalHeader()->hide();
  grdRecords_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords_->verticalHeader()->setDefaultSectionSize(21);
  // The row-number column gets a fixed width; each field column takes the width given by its
  // ExportColumn.
  grdRecords_->horizontalHeader()->resizeSection(0, 60);
  for (int c = 0; c < kExportColumns; ++c)
    grdRecords_->horizontalHeader()->resizeSection(c + 1, kind.columns[static_cast<std::size_t>(c)].gridWidth);

  auto* shpInfo = new QWidget(panel);
  shpInfo->setObjectName("shpInfo");
  shpInfo->setGeometry(8, 493, 821, 32);
  fillBackground(shpInfo, kSlateBlue);
  QLabel* panInfo = textLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."),
                              fontOf(QStringLiteral("Tahoma"), 12), Qt::white, shpInfo);
  panInfo->setObjectName("panInfo");
  panInfo->setGeometry(10, 0, 801, 32);
  hintLine_ = new HintLine(panInfo);
  hintLine_->addHint(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
  hintLine_->addHint(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  hintLine_->addHint(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
  for (QWidget* background : {static_cast<QWidget*>(this), panel, strip, grdRecords_->viewport(), shpInfo})
    hintLine_->addBackground(background);

  connect(cmdEsporta, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
  // The guide opens as a modal window at the topic given to the constructor.
  connect(cmdGuida, &QToolButton::clicked, this,
          [this, topic] { runModal<TfrmGuida>(this, [topic](TfrmGuida& g) { g.showTopic(topic); }); });
  connect(cmdEsci, &QToolButton::clicked, this, &QDialog::reject);
}

void ExportWindow::showEvent(QShowEvent* event) {
  FramedDialog::showEvent(event);
  // Coming back from the taskbar is not a new showing: the preview stays as it is.
  if (!event->spontaneous()) fillPreview();
}

// Replaces the model's table with a newly loaded one, so each showing reflects the archive as it
// is then. With no archive path, the table is left unloaded and the preview still counts as whole.
// A failed load keeps the rows read so far and stores the cause.
void ExportWindow::fillPreview() {
  auto table = std::make_unique<ExportTable>(kind_);
  const std::string path = archivePathOf(kind_.archive);
  // A preview that cannot be read shows what was read, without a message.
  previewError_.clear();
  previewWhole_ = path.empty() || table->load(path, &previewError_);
  model_->setTable(std::move(table));
}

// Exports the table already shown in the grid, not a new reading of the archive. cause starts as
// the preview's error, so a refusal of a partial preview logs why the preview stopped. A failed
// write is logged with whatever writeExport leaves in cause.
void ExportWindow::cmdEsportaClick() {
  if (!askYesNo(this, QString::fromUtf8(kAskExport))) return;
  const std::string path = dataPath(kind_.fileName);
  std::string cause = previewError_;
  if (!previewWhole_ || !writeExport(path, model_->table(), &cause)) {
    logFailure("Esporta archivio", cause);
    // The program is ending (io/end_signals.h): nobody is there to read a message.
    if (io::endRequested()) return;
    showWriteFailure(this, cause, MsgKind::Plain, QString::fromUtf8(kExportFailed));
    return;
  }
  // The path is quoted so that spaces in it do not split it apart.
  if (askYesNo(this, QString::fromUtf8(kAskOpen))) openWithShell('"' + pathText(path) + '"');
}

}  // namespace carvetra
