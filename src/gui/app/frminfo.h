#pragma once
#include <QDialog>

namespace carvetra {

// Who makes the program and how to write to them.
class TfrmInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace carvetra
