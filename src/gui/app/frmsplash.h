/*
 * Declares the maker's splash dialog, built entirely by its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmSplash : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* parent = nullptr);
};

}  // namespace carvetra
