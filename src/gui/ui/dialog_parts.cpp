/*
 * Builds what the small modal windows share: their frame, their placement on screen and the link
 * at their foot. makeLink hangs one LinkBehaviour filter on both the link text and its icon.
 * Pressing either one recolours the text, and a release inside the same control runs the callback.
 * layOutWithLinkAndClose builds that link and stacks it under the caller's parts, with a close
 * button below.
 */
#include "gui/ui/dialog_parts.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/ui/look.h"
#include "gui/ui/pictures.h"

namespace carvetra {

namespace {

// Sets the palette's WindowText role, which QLabel paints its text with; pressing and releasing a
// link switches between the two link colours this way.
void setTextColour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

// One filter serves a whole link. It is parented to the text label, so it is deleted with it, and
// it recolours the text whichever of the two controls it watches.
class LinkBehaviour : public QObject {
 public:
  LinkBehaviour(QLabel* text, std::function<void()> open) : QObject(text), text_(text), open_(std::move(open)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    // The press is consumed, so the label handles it no further.
    if (event->type() == QEvent::MouseButtonPress) {
      setTextColour(text_, colour::kLinkPressed);
      return true;
    }
    setTextColour(text_, colour::kLink);
    // The release reaches the control that took the press, in that control's coordinates. A
    // release dragged off the control restores the colour but opens nothing.
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->rect().contains(mouse->position().toPoint())) open_();
    return true;
  }

 private:
  QLabel* text_;
  std::function<void()> open_;
};

}  // namespace

void useDialogFrame(QWidget* window) {
  window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Reads the frame geometry, so call it once the window has its final size; with no screen the
// window is not moved.
void centreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

QLabel* linkLabel(const QString& objectName, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setFont(linkFont());
  setTextColour(label, colour::kLink);
  return label;
}

void makeLink(QLabel* text, QLabel* icon, std::function<void()> open) {
  auto* behaviour = new LinkBehaviour(text, std::move(open));
  for (QLabel* part : {text, icon}) {
    part->setCursor(Qt::PointingHandCursor);
    part->installEventFilter(behaviour);
  }
}

void layOutWithLinkAndClose(QDialog* dialog, std::initializer_list<QWidget*> parts, FootLink link) {
  // The icon, the text, the link's filter and the button are all children of the dialog, which
  // owns them.
  auto* icon = new QLabel(dialog);
  icon->setObjectName(link.iconName);
  icon->setPixmap(picture(QString::fromLatin1(link.picture), 32));
  QLabel* text = linkLabel("lnkWeb", link.text, dialog);
  makeLink(text, icon, std::move(link.open));
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"), dialog);
  btnChiudi->setObjectName("btnChiudi");
  QObject::connect(btnChiudi, &QPushButton::clicked, dialog, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(icon);
  row->addWidget(text);
  row->addStretch();
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);
  for (QWidget* part : parts) layout->addWidget(part);
  layout->addLayout(row);
  layout->addWidget(btnChiudi, 0, Qt::AlignHCenter);
}

}  // namespace carvetra
