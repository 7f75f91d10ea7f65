#include "settings/qt/spin_edit_box.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/qt/qt_holders.h"

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setFixedWidth(16);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  return button;
}

}  // namespace

SpinEditBox::SpinEditBox(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      up_(ArrowButton(Qt::UpArrow, this)),
      down_(ArrowButton(Qt::DownArrow, this)) {
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_);
  layout->addLayout(arrows);
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  SetValue(kMin);

  connect(edit_, &QLineEdit::textEdited, this, &SpinEditBox::changed);
  connect(edit_, &QLineEdit::returnPressed, this, &SpinEditBox::ShowValueUsed);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

int SpinEditBox::Value() const { return klatwomat::SpinTextValue(klatwomat::FromQt(edit_->text())); }

void SpinEditBox::SetValue(int value) { edit_->setText(QString::number(std::clamp(value, kMin, kMax))); }

QString SpinEditBox::text() const { return edit_->text(); }

void SpinEditBox::SetValueAndNotify(int value) {
  const QString before = edit_->text();
  SetValue(value);
  if (edit_->text() != before) emit changed();
}

void SpinEditBox::Step(int delta) { SetValueAndNotify(Value() + delta); }

// What the box shows is what the program uses and stores: blanks, a text
// that is not a number, a number out of range all give way to the number.
void SpinEditBox::ShowValueUsed() { SetValueAndNotify(Value()); }

bool SpinEditBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Step(key == Qt::Key_Up ? +1 : -1);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      ShowValueUsed();
    }
  }
  return QWidget::eventFilter(watched, event);
}
