/*
 * Declares a QDialog whose constructor sets its name and title.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmExpCertificati : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmExpCertificati(QWidget* parent = nullptr);
};

}  // namespace carvetra
