#include "gui/ui/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>

#include "gui/ui/look.h"

namespace carvetra {

FullScreenWindow::FullScreenWindow(const QColor& top, QWidget* parent)
    : QWidget(parent), top_(top), panel_(new QWidget), scroller_(new QScrollArea(this)) {
  panel_->setObjectName("panMain");
  panel_->setFixedSize(kPanelSize);
  // The scroller is see-through, so the window's gradient shows around the panel; it
  // centres the panel while the window is larger and shows scroll bars once it is not.
  scroller_->setObjectName("scrPannello");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setAlignment(Qt::AlignCenter);
  scroller_->setWidgetResizable(false);
  scroller_->setAutoFillBackground(false);
  scroller_->viewport()->setAutoFillBackground(false);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidget(panel_);
  panel_->setAutoFillBackground(false);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(scroller_, 0, 0);
  // Whatever moves the focus (Tab, Enter between fields, a click, the program itself), the
  // field that receives it is brought into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && panel_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now, 8, 8);
  });
  // Not maximised (a window manager that does not, a restored window), the window asks
  // for the panel's size; the window system keeps it within the screen.
  resize(kPanelSize);
  setWindowState(Qt::WindowMaximized);
}

void FullScreenWindow::paintEvent(QPaintEvent*) { paintGradient(this, top_, Qt::white); }

ImageButton::ImageButton(const QString& objectName, const QPixmap& picture, QWidget* parent) : QToolButton(parent) {
  setObjectName(objectName);
  setIcon(QIcon(picture));
  setIconSize(picture.size() / picture.devicePixelRatio());
  setFixedSize(iconSize());
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setStyleSheet("QToolButton { border: none; padding: 0; background: transparent; }");
}

QString trimmedText(const QString& text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b].unicode() <= 32) ++b;
  while (e > b && text[e - 1].unicode() <= 32) --e;
  return text.mid(b, e - b);
}

bool rejectedByDigitFilter(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: break;
  }
  const QString text = key.text();
  const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9' &&
                     !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  return !digit;
}

QLabel* hiddenLabel(const QString& objectName, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->hide();
  return label;
}

namespace {

class HighlightFollower : public QObject {
 public:
  HighlightFollower(QWidget* field, QWidget* highlight) : QObject(field), highlight_(highlight) {}

  bool eventFilter(QObject*, QEvent* event) override {
    // The highlight may go first when the window is torn down.
    if (!highlight_) return false;
    if (event->type() == QEvent::FocusIn) highlight_->show();
    if (event->type() == QEvent::FocusOut) highlight_->hide();
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) place();
    return false;
  }
  void place() {
    auto* field = static_cast<QWidget*>(parent());
    highlight_->setGeometry(field->geometry().adjusted(-4, -4, 4, 4));
    highlight_->stackUnder(field);
  }

 private:
  QPointer<QWidget> highlight_;
};

}  // namespace

void fillBackground(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, colour);
  widget->setPalette(pal);
}

QLabel* colourPanelWithLogo(QWidget* panel, const QColor& colour, const QPixmap& logo, QPoint at) {
  fillBackground(panel, colour);
  auto* label = new QLabel(panel);
  label->setObjectName("imgLogo");
  label->setPixmap(logo);
  label->setGeometry(QRect(at, logo.deviceIndependentSize().toSize()));
  return label;
}

QWidget* focusHighlight(const QString& objectName, QWidget* field) {
  auto* highlight = new QWidget(field->parentWidget());
  highlight->setObjectName(objectName);
  highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
  fillBackground(highlight, colour::kFocus);
  highlight->hide();
  auto* follower = new HighlightFollower(field, highlight);
  field->installEventFilter(follower);
  follower->place();
  return highlight;
}

}  // namespace carvetra
