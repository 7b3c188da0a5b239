#pragma once
#include <QDialog>
#include <optional>

#include "core/archive/archives.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace carvetra {

// Where the numbering of certificates starts, and whether the year follows the number.
class TfrmNumerazione : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* parent = nullptr);
  // The editor that opens the window; the certificate editor's numbering is read from
  // and stored in the settings file. The hidden label lblMemory shows its name.
  void setCaller(Archive caller);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool forCertificates() const;
  void btnApplicaClick();

  QLineEdit* txtInizio_;
  QCheckBox* chkTipo_;
  QPushButton* btnApplica_;
  QLabel* lblMemory_;
  std::optional<Archive> caller_;
};

}  // namespace carvetra
