#pragma once
#include "editors/editor_window.h"

class QLabel;

namespace carvetra {

class TfrmCertificati : public EditorWindow {
  Q_OBJECT
 public:
  explicit TfrmCertificati(QWidget* parent = nullptr);

  // The yearly archive the editor works on, kept in its hidden label lblFile.
  void setArchivePath(const QString& path);
  QString archivePath() const;

 private:
  QLabel* lblFile_;
};

}  // namespace carvetra
