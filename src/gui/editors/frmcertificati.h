#pragma once
#include "gui/editors/editor_window.h"
#include "gui/ui/windows.h"

class QLabel;

namespace carvetra {

class TfrmCertificati : public RecordEditor<records::kCertificatoLayout> {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = window_name::kCertificati;
  explicit TfrmCertificati(QWidget* parent = nullptr);
  std::string archivePath() const override;

  // The yearly archive the editor works on, kept in its hidden label lblFile.
  void setArchivePath(const QString& path);

 protected:
  bool newCard() override;
  void openWindow(BarAction action) override;
  SaveCheck saveCheck(const Record& card, std::optional<std::int64_t> index) override;
  void saveRefused() override;

 private:
  QLabel* lblFile_;
  QLabel* lblInizio_;
  QLabel* lblSolare_;
  // The number a refused save gives the certificate instead of one already held.
  std::string proposal_;
};

}  // namespace carvetra
