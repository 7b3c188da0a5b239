/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmNonConsegnati : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNonConsegnati(QWidget* parent = nullptr);
};

}  // namespace carvetra
