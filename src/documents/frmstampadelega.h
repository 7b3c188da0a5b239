/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmStampaDelega : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaDelega(QWidget* parent = nullptr);
};

}  // namespace carvetra
