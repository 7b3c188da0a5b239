/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmNonFirmate : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNonFirmate(QWidget* parent = nullptr);
};

}  // namespace carvetra
