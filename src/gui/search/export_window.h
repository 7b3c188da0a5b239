#pragma once
// The one design of the three export windows: a preview of the whole archive and the
// export of it to a spreadsheet file.
#include <QAbstractTableModel>
#include <memory>

#include "core/app/guide.h"
#include "core/search/export_document.h"
#include "gui/ui/window_frame.h"

class QLabel;
class QTableView;
class QToolButton;

namespace carvetra {

class HintLine;

// The preview grid's model over the compact table of values: column 0 is the row
// number, columns 1 to 25 the exported fields. Read-only: the file gets exactly what
// the archive holds.
class ExportModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The role under which a column's name ("colNum", "colTarga", ...) is given.
  static constexpr int ColumnNameRole = Qt::UserRole;

  ExportModel(const ExportKind& kind, QObject* parent);

  void setTable(std::unique_ptr<ExportTable> table);
  const ExportTable& table() const { return *table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const ExportKind& kind_;
  std::unique_ptr<ExportTable> table_;
};

class ExportWindow : public FramedDialog {
  Q_OBJECT
 public:
  ExportWindow(const ExportKind& kind, GuideTopic topic, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fillPreview();
  void cmdEsportaClick();

  const ExportKind& kind_;
  ExportModel* model_;
  // False when the preview could not read the whole archive: an export of it would
  // look complete and hold fewer cards than the archive.
  bool previewWhole_ = true;
  std::string previewError_;  // why the preview stopped short, for the log
  QTableView* grdRecords_;
  HintLine* hintLine_;  // panInfo
};

}  // namespace carvetra
