/*
 * Declares a dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace carvetra {

class TfrmStampaVeicolo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaVeicolo(QWidget* parent = nullptr);
};

}  // namespace carvetra
