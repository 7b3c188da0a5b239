#pragma once
// The list of result lines with its find-next box, shared by the search windows and the
// pending lists.
#include <QAbstractListModel>
#include <QFont>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/search/cancellation_deadline.h"
#include "core/search/result_line.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace carvetra {

// The lines as a list model: a view asks only for the lines it shows, so a long list
// appears at once.
class ResultModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ResultModel(QObject* parent);

  // deadlines, when given, holds one per line: the overdue lines are drawn in dark red,
  // the undated ones in dark orange.
  void setResults(ResultList results, std::vector<Deadline> deadlines = {});
  const ResultList& results() const { return results_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  ResultList results_;
  std::vector<Deadline> deadlines_;
  QFont font_;
  QSize itemSize_;
};

class ResultPanel : public QWidget {
  Q_OBJECT
 public:
  // withCount: the search windows show the count line lblTrovate, the lists do not.
  ResultPanel(bool withCount, QWidget* parent);

  void setResults(ResultList results, std::vector<Deadline> deadlines = {});
  void clear();
  const ResultList& results() const { return model_->results(); }
  QStringList lines() const;
  // Forgets the key of the last Trova and empties txtTrova.
  void forgetKey();
  void focusTrova();

 signals:
  // A double-click on the list: the position of the card of the line under the mouse,
  // or nothing when no line was there.
  void chosen(std::optional<std::int64_t> position);
  void printRequested();
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnTrovaClick();
  void select(std::size_t row);
  std::optional<std::size_t> selectedRow() const;

  ResultModel* model_;
  QLineEdit* txtTrova_;
  QPushButton* btnTrova_;
  QListView* lstRecords_;
  QLabel* lblTrovate_ = nullptr;
  QString lastKey_;
};

}  // namespace carvetra
