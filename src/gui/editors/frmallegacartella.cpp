/*
 * The attachment window of a card: three slots, each with a file name, a browse button, an open
 * button and a description. loadFrom copies the editor's lblFile and lblDesc labels into the
 * slots, and Applica writes the slots back to the same labels of the editor that setCaller's
 * archive leads to. Sfoglia picks a file, puts a name the card can keep in the slot and copies the
 * file under that name into the program's attachment folder. If the copy does not finish, the slot
 * gets its earlier name back. The file dialog is made once per window, and the folder of the last
 * chosen file is remembered for the whole run as the next start folder.
 */
#include "gui/editors/frmallegacartella.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "core/editors/attachment_copy.h"
#include "core/editors/attachment_name.h"
#include "core/log/log.h"
#include "gui/editors/copy_progress.h"
#include "gui/editors/editor_window.h"
#include "gui/search/editor_link.h"
#include "gui/ui/pictures.h"
#include "gui/ui/platform.h"
#include "gui/ui/text_input.h"
#include "gui/ui/widgets.h"
#include "gui/ui/write_failure.h"

namespace carvetra {

namespace {

const char* const kCopyFailed =
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
const char* const kAskOverwrite =
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?";

QString attachmentFolder() { return pathText(carvetra::attachmentFolder(programFolder())); }

// The file a name of a card refers to (attachmentFileName): never outside the folder.
QString attachmentPath(const QString& name) {
  return pathText(carvetra::attachmentPath(programFolder(), name.toStdString()));
}

}  // namespace

// A function-local static, so every attachment window shares one chooser. When it holds a
// callable, chooseFile takes the file from it instead of running the dialog.
FileChooser& attachmentFileChooser() {
  static FileChooser chooser;
  return chooser;
}

namespace {

// The folder of the last file attached since the program started; empty before.
QString& lastAttachmentFolder() {
  // Static, so it outlives each window. Only chooseFile sets it, and forgetAttachmentFolder
  // empties it.
  static QString folder;
  return folder;
}

}  // namespace

QString attachmentStartFolder() {
  // A remembered folder that is no longer a directory is passed over for the documents folder.
  if (!lastAttachmentFolder().isEmpty() && QFileInfo(lastAttachmentFolder()).isDir()) return lastAttachmentFolder();
  // The scans to attach are the user's documents, never the program folder full of
  // program files.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // When the documents location is empty or not a directory, the home folder is used.
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void forgetAttachmentFolder() { lastAttachmentFolder().clear(); }

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent)
    : FramedDialog(634, 534, colour::kDialogTop, Qt::white, parent) {
  setObjectName("frmAllegaCartella");
  setWindowTitle(QStringLiteral(" Allega file"));

  QWidget* panel = centredPanel("panContainer", 614, 468, this);
  panel->move(10, 8);
  colourPanelWithLogo(panel, Qt::white, logoPicture(600, 60), {7, 4});
  QWidget* previous = nullptr;
  // The slots stand 132 pixels apart from y 70, at 70, 202 and 334. Tab runs name, Sfoglia, Apri
  // and description within a slot, then on to the next slot. previous is null only before the
  // first control.
  for (int i = 0; i < 3; ++i) {
    buildSlot(i + 1, panel)->move(7, 70 + i * 132);
    // buildSlot has just filled slotsOnCard_[i], so s is read after it.
    const Slot& s = slotsOnCard_[i];
    for (QWidget* next : {static_cast<QWidget*>(s.name), static_cast<QWidget*>(s.sfoglia),
                          static_cast<QWidget*>(s.apri), static_cast<QWidget*>(s.description)}) {
      if (previous) setTabOrder(previous, next);
      previous = next;
    }
  }

  auto* btnApplica = pushButton("btnApplica", QStringLiteral("Applica e chiudi"), this);
  btnApplica->setGeometry(474, 486, 150, 36);
  auto* btnAnnulla = pushButton("btnAnnulla", QStringLiteral("Annulla"), this);
  btnAnnulla->setGeometry(10, 486, 150, 36);
  // previous is now the third slot's description, so Tab leaves the slots for Applica and then
  // Annulla.
  setTabOrder(previous, btnApplica);
  setTabOrder(btnApplica, btnAnnulla);
  // Hidden: setCaller puts the caller archive's name here.
  lblMemory_ = hiddenLabel("lblMemory", QString(), this);

  connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TfrmAllegaCartella::buildSlot(int number, QWidget* parent) {
  // n is "01" to "03", the suffix of the editor's lblFile and lblDesc labels that loadFrom and
  // Applica match.
  const QString n = QStringLiteral("0%1").arg(number);
  auto* box = new QWidget(parent);
  box->setObjectName("panFile" + n);
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(QStringLiteral("#panFile%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                    "stop:0 #E4F0FC, stop:1 #B9D6F2); border-radius: 6px; }")
                         .arg(n));
  box->resize(600, 124);

  const QFont verdana = fontOf(QStringLiteral("Verdana"), 12);
  const QFont bold = fontOf(QStringLiteral("Verdana"), 12, true);
  textLabel(QStringLiteral("Nome %1° file allegato:").arg(number), verdana, Qt::black, box)
      ->setGeometry(10, 6, 380, 18);
  auto* name = new QLineEdit(box);
  name->setObjectName("txtFile" + n);
  // Read only: the name changes only through Sfoglia, loadFrom or the remove button.
  name->setReadOnly(true);
  name->setFont(bold);
  QPalette grey = name->palette();
  grey.setColor(QPalette::Text, Qt::darkGray);
  name->setPalette(grey);
  name->setGeometry(10, 26, 380, 28);
  auto* cancella = new ImageButton("imgCancella" + n, picture(QStringLiteral("rimuovi"), 22), box);
  cancella->move(396, 29);
  auto* btnSfoglia = pushButton("btnSfoglia" + n, QStringLiteral("Sfoglia..."), box);
  btnSfoglia->setGeometry(424, 26, 82, 28);
  auto* btnApri = pushButton("btnApri" + n, QStringLiteral("Apri"), box);
  btnApri->setGeometry(512, 26, 78, 28);
  // Apri starts disabled. The textChanged connection below enables it whenever the name holds
  // non-blank text.
  btnApri->setEnabled(false);
  textLabel(QStringLiteral("Descrizione %1° file allegato:").arg(number), verdana, Qt::black, box)
      ->setGeometry(10, 62, 580, 18);
  auto* description = new QLineEdit(box);
  description->setObjectName("txtDesc" + n);
  description->setFont(bold);
  // The description is kept to 250 characters and passes through acceptOnlyCp1252.
  description->setMaxLength(250);
  acceptOnlyCp1252(description);
  description->setGeometry(10, 82, 580, 30);

  const int slot = number - 1;
  slotsOnCard_[slot] = {name, btnSfoglia, btnApri, description};
  connect(name, &QLineEdit::textChanged, btnApri,
          [btnApri](const QString& text) { btnApri->setEnabled(!trimmedText(text).isEmpty()); });
  // Clearing the name also disables Apri through textChanged. The file already copied into the
  // folder is not touched.
  connect(cancella, &QToolButton::clicked, name, &QLineEdit::clear);
  // slot is captured by value as 0 to 2, the index into slotsOnCard_.
  connect(btnSfoglia, &QPushButton::clicked, this, [this, slot] { sfoglia(slot); });
  connect(btnApri, &QPushButton::clicked, this, [this, slot] { apri(slot); });
  return box;
}

void TfrmAllegaCartella::setCaller(Archive caller) {
  caller_ = caller;
  lblMemory_->setText(qstr(archiveName(caller)));
}

void TfrmAllegaCartella::loadFrom(QWidget* editor) {
  for (int i = 0; i < 3; ++i) {
    const QString n = QStringLiteral("0%1").arg(i + 1);
    // A label the editor lacks leaves that slot as it was built. The text found is trimmed.
    if (auto* file = ownControl<QLabel>(editor, "lblFile" + n))
      slotsOnCard_[i].name->setText(trimmedText(file->text()));
    if (auto* desc = ownControl<QLabel>(editor, "lblDesc" + n))
      slotsOnCard_[i].description->setText(trimmedText(desc->text()));
  }
}

// Made at the first "Sfoglia...": most openings of the window never need it.
QFileDialog* TfrmAllegaCartella::fileDialog() {
  // Made once and parented to this window, so later Sfoglia clicks reuse it.
  if (dlgFile_) return dlgFile_;
  dlgFile_ = new QFileDialog(this, QStringLiteral("Selezionare il file da allegare:"));
  dlgFile_->setObjectName("dlgFile");
  // Only the non-native dialog has a QFileSystemModel child that everyFile can find and refilter.
  dlgFile_->setOption(QFileDialog::DontUseNativeDialog);
  dlgFile_->setFileMode(QFileDialog::ExistingFile);
  dlgFile_->setNameFilter(QStringLiteral("Tutti i file (*.*)"));
  // "*.*" would hide the files without an extension, common on this system: every file
  // stays choosable, as the filter's caption promises.
  const auto everyFile = [this] {
    if (auto* model = dlgFile_->findChild<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
  };
  everyFile();
  // Queued, so "*" is set again only after the dialog has applied the filter the user selected.
  connect(dlgFile_, &QFileDialog::filterSelected, this, everyFile, Qt::QueuedConnection);
  return dlgFile_;
}

QString TfrmAllegaCartella::chooseFile() {
  QFileDialog* dialog = fileDialog();
  // The start folder is set before every choice, so it follows the last file chosen in any window.
  dialog->setDirectory(attachmentStartFolder());
  QString chosen;
  if (attachmentFileChooser())
    chosen = attachmentFileChooser()(*dialog);
  else if (dialog->exec() == QDialog::Accepted)
    chosen = dialog->selectedFiles().value(0);
  // Only a chosen file moves the remembered folder; a cancel leaves it.
  if (!chosen.isEmpty()) lastAttachmentFolder() = QFileInfo(chosen).absolutePath();
  return chosen;
}

void TfrmAllegaCartella::sfoglia(int slot) {
  const QString chosen = chooseFile();
  if (chosen.isEmpty()) return;
  // The name the card can keep, which is also the name the file is copied under.
  const QString name = QString::fromStdString(storableAttachmentName(chosen.toStdString()));
  QLineEdit* field = slotsOnCard_[slot].name;
  // Kept so that a copy that does not finish can put the slot back as it was.
  const QString previous = field->text();
  field->setText(name);
  if (name.isEmpty()) return;
  const std::string source = pathBytes(chosen);
  const std::string target = pathBytes(attachmentPath(name));
  std::string cause;
  // Failed stays when the folder cannot be prepared, with prepareAttachmentFolder's cause.
  CopyEnd end = CopyEnd::Failed;
  if (prepareAttachmentFolder(pathBytes(attachmentFolder()), &cause)) {
    switch (attachmentTarget(source, target)) {
      // The chosen file already is the target in the folder: nothing is copied, and the slot keeps
      // the name.
      case AttachmentTarget::SameFile: return;
      case AttachmentTarget::Taken:
        // Declining keeps the file already in the folder, and the slot keeps the new name that
        // refers to it.
        if (!askYesNo(this, QString::fromUtf8(kAskOverwrite))) return;
        break;
      case AttachmentTarget::Free:
      case AttachmentTarget::Other:  // refused by the copy, with its cause
        break;
    }
    // Files of at least kLargeAttachment bytes are copied through copyWithProgress, which the user
    // can stop. Smaller ones are copied directly.
    end = attachmentSize(source) >= kLargeAttachment ? copyWithProgress(this, source, target, &cause)
                                                     : copyAttachment(source, target, nullptr, &cause);
  }
  if (end == CopyEnd::Copied) return;
  // The card must not name a file that did not reach the folder: the user would take
  // the scan for attached. A copy the user stopped leaves the slot as it was, and says
  // nothing more.
  field->setText(previous);
  // A stopped copy is neither logged nor reported.
  if (end == CopyEnd::Stopped) return;
  logFailure("Allega file", cause);
  showWriteFailure(this, cause, MsgKind::Warning, QString::fromUtf8(kCopyFailed));
}

void TfrmAllegaCartella::apri(int slot) {
  const QString path = attachmentPath(slotsOnCard_[slot].name->text());
  // The path is quoted for the shell so that spaces in it survive. An empty path from
  // attachmentPath opens nothing.
  if (!path.isEmpty()) openWithShell('"' + path + '"');
}

void TfrmAllegaCartella::btnApplicaClick() {
  if (!caller_) return;
  // editorOf looks up the editor of the caller's archive. When none is found, nothing is written
  // back, yet the window still closes as accepted.
  if (CardEditor* found = editorOf(*caller_)) {
    QWidget* editor = found->editorWindow();
    for (int i = 0; i < 3; ++i) {
      const QString n = QStringLiteral("0%1").arg(i + 1);
      if (auto* file = ownControl<QLabel>(editor, "lblFile" + n))
        file->setText(trimmedText(slotsOnCard_[i].name->text()));
      if (auto* desc = ownControl<QLabel>(editor, "lblDesc" + n))
        desc->setText(trimmedText(slotsOnCard_[i].description->text()));
    }
  }
  accept();
}

}  // namespace carvetra
