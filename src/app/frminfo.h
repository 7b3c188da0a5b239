/*
 * Declares the information dialog, a QDialog with only a constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* parent = nullptr);
};

}  // namespace carvetra
