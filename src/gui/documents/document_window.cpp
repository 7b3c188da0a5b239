/*
 * Implements the shared print and preview window: a fixed-size dialog whose action button is
 * labelled by its Action. A click fills the window's template by looking up the parent editor's
 * line edits by object name. It then prepares the report with today's date and either previews the
 * pages or prints them. Vehicle cards also receive the date and time of printing. The window
 * closes as accepted after a preview or a successful print.
 */
#include "gui/documents/document_window.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/documents/document_pictures.h"
#include "gui/documents/report_output.h"
#include "gui/ui/dialog_parts.h"
#include "gui/ui/look.h"
#include "gui/ui/widgets.h"

namespace carvetra {

namespace {

QPushButton* windowButton(const QString& objectName, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setFont(fontOf(QStringLiteral("Verdana"), 10));
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  button->setMinimumSize(150, 32);
  return button;
}

QFrame* picturePanel(Instruction which, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName("panIstruzioni");
  panel->setStyleSheet("QFrame#panIstruzioni { background: white; border: 1px solid #8FA9C8; }");
  auto* picture = new QLabel(panel);
  picture->setObjectName("imgIstruzioni");
  picture->setPixmap(instructionPicture(which));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(picture);
  return panel;
}

}  // namespace

DocumentWindow::DocumentWindow(Document document, Action action, QWidget* parent)
    : QDialog(parent), document_(document), action_(action), template_(documentTemplate(document)) {
  useDialogFrame(this);
  const bool anteprima = action == Action::Anteprima;

  auto* btnAnnulla = windowButton("btnAnnulla", QStringLiteral("Annulla"), this);
  auto* btnStampa =
      windowButton("btnStampa", anteprima ? QStringLiteral("Mostra anteprima") : QStringLiteral("Stampa"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAnnulla);
  buttons->addStretch();
  buttons->addWidget(btnStampa);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 16);
  layout->setSpacing(16);
  layout->addWidget(picturePanel(anteprima ? Instruction::Anteprima : Instruction::Stampa, this));
  layout->addLayout(buttons);
  // The size is fixed to what the layout asks for, so the picture panel and buttons decide it.
  setFixedSize(sizeHint());

  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnStampa, &QPushButton::clicked, this, &DocumentWindow::btnStampaClick);
}

void DocumentWindow::paintEvent(QPaintEvent*) { paintGradient(this, QColor(0x3A, 0x6E, 0xC8), Qt::white); }

std::string DocumentWindow::controlText(std::string_view control) const {
  // Without a parent editor every control reads as an empty string.
  if (!parentWidget()) return {};
  // Only a QLineEdit with that object name counts, searched through all the editor's descendants;
  // a missing control, or one of another type, gives an empty string.
  const auto* field = parentWidget()->findChild<QLineEdit*>(QString::fromUtf8(control.data(), control.size()));
  return field ? field->text().toStdString() : std::string();
}

void DocumentWindow::btnStampaClick() {
  // fillDocument asks for each control it needs by name through controlText.
  fillDocument(template_, [this](std::string_view control) { return controlText(control); });
  // Only the vehicle card gets the print moment, the date in kDateFormat and the time as HH:mm:ss.
  if (document_ == Document::SchedaVeicolo) {
    const QDateTime now = QDateTime::currentDateTime();
    setPrintMoment(template_, now.toString(kDateFormat).toStdString(), now.toString("HH:mm:ss").toStdString());
  }
  // The report is filled and prepared anew on every click, so a second click after a failed print
  // starts again from the editor's current values.
  template_.report.prepare({QDate::currentDate().toString(kDateFormat).toStdString()});
  const QString title = QString::fromStdString(template_.report.name());
  const auto& pages = template_.report.preparedPages();
  // A preview always ends with the window accepted.
  if (action_ == Action::Anteprima) {
    previewPages(this, title, pages);
  } else if (!printOrReport(this, title, pages)) {
    // The printer failed: the window stays, so the user can try again or cancel.
    return;
  }
  accept();
}

}  // namespace carvetra
