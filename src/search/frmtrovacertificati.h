/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmTrovaCertificati : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaCertificati(QWidget* parent = nullptr);
};

}  // namespace carvetra
