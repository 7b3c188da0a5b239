/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmExpDeleghe : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmExpDeleghe(QWidget* parent = nullptr);
};

}  // namespace carvetra
