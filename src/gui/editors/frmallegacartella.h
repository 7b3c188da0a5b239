#pragma once
// The attachments of the card shown in an editor: three slots, each a file copied into
// the attachment folder and a description.
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/archive/archives.h"
#include "gui/ui/window_frame.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace carvetra {

// Runs the file-open dialog and returns the chosen file, or an empty text when the user
// cancels. Tests put their own answer here instead of a dialog on screen.
using FileChooser = std::function<QString(QFileDialog& dialog)>;
FileChooser& attachmentFileChooser();

// The folder the file dialog opens in: the user's documents folder, then, while the
// program runs, the folder of the last file attached.
QString attachmentStartFolder();
// Forgets the last folder (a test starts afresh).
void forgetAttachmentFolder();

class TfrmAllegaCartella : public FramedDialog {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* parent = nullptr);

  // The editor whose attachments these are, which Applica writes back to. The hidden label
  // lblMemory shows its name.
  void setCaller(Archive caller);
  // Takes the editor's six hidden attachment labels, trimmed, into the slots.
  void loadFrom(QWidget* editor);

 private:
  struct Slot {
    QLineEdit* name;
    QPushButton* sfoglia;
    QPushButton* apri;
    QLineEdit* description;
  };
  QWidget* buildSlot(int number, QWidget* parent);
  QFileDialog* fileDialog();
  QString chooseFile();
  void sfoglia(int slot);
  void apri(int slot);
  void btnApplicaClick();

  std::array<Slot, 3> slotsOnCard_{};
  QFileDialog* dlgFile_ = nullptr;
  QLabel* lblMemory_;
  std::optional<Archive> caller_;
};

}  // namespace carvetra
