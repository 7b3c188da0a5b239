/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmTrovaDeleghe : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaDeleghe(QWidget* parent = nullptr);
};

}  // namespace carvetra
