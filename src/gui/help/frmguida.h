#pragma once
#include <QDialog>

#include "core/app/guide.h"

class QLabel;
class QPlainTextEdit;

namespace carvetra {

// The help window: a topic's title and text, and a link to the full user guide.
// Every help button creates one for a single modal use and calls showTopic first.
class TfrmGuida : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* parent = nullptr);
  void showTopic(GuideTopic topic);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void lnkWebClick();

  QLabel* lblTitolo_;
  QPlainTextEdit* txtGuida_;
};

}  // namespace carvetra
