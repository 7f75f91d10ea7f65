// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/spin_edit_box.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/codepage.h"

namespace {

// The arrow takes no focus, so the caret stays in the text field while it is clicked. It repeats
// while held, so holding it keeps stepping. Its fixed 16-pixel width and ignored vertical size let
// the two stacked buttons share the field's height.
QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setFixedWidth(16);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  return button;
}

// The box and its text field, for a screen reader: a spin control that has
// the box's name, shows the text as its value and is stepped by the arrows.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // The widget passed is either the box itself or its line edit. Either way the role is SpinBox
  // and every answer is taken from the box, so a reader meets the same control whichever part it
  // asks about.
  SpinEditAccessible(QWidget* widget, SpinEditBox* box) : QAccessibleWidget(widget, QAccessible::SpinBox), box_(box) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return box_->accessibleName();
    if (t == QAccessible::Description) return box_->accessibleDescription();
    if (t == QAccessible::Value) return box_->text();
    return QAccessibleWidget::text(t);
  }
  // The arrows and the field are parts of this one control.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    // Focus is read from the line edit, because the box hands its focus to the field (its focus
    // proxy).
    s.focused = box_->editor()->hasFocus();
    return s;
  }
  QAccessibleInterface* parent() const override {
    // The field stands for the box: its parent is the box's parent.
    return QAccessible::queryAccessibleInterface(box_->parentWidget());
  }

  QVariant currentValue() const override { return box_->Value(); }
  // A value set by a reader goes through SetValue: it is clamped to kMin..kMax and raises no
  // changed().
  void setCurrentValue(const QVariant& value) override { box_->SetValue(value.toInt()); }
  QVariant maximumValue() const override { return klatwomat::SpinEdit::kMax; }
  QVariant minimumValue() const override { return klatwomat::SpinEdit::kMin; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  SpinEditBox* box_;
};

// Only two objects get this interface: the box itself, and a line edit that is its box's own
// editor. Every other object gets nullptr, so another factory or Qt's own interface answers for
// it.
QAccessibleInterface* SpinEditAccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* box = qobject_cast<SpinEditBox*>(widget)) return new SpinEditAccessible(box, box);
  // The editor check keeps any other child widget of a box out.
  if (auto* box = qobject_cast<SpinEditBox*>(widget->parentWidget()); box && box->editor() == widget)
    return new SpinEditAccessible(widget, box);
  return nullptr;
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
  // The comma expression installs the factory and yields true. The static's initialiser runs only
  // once, so the factory is installed once per process, by the first box made.
  static const bool accessible = (QAccessible::installFactory(SpinEditAccessibleFactory), true);
  (void)accessible;
  edit_->installEventFilter(this);
  // A new box shows kMin rather than an empty field.
  SetValue(kMin);

  // textEdited fires only for the user's own typing, not for setText. A change the box makes
  // itself raises changed() through SetValueAndNotify instead.
  connect(edit_, &QLineEdit::textEdited, this, &SpinEditBox::changed);
  connect(edit_, &QLineEdit::returnPressed, this, &SpinEditBox::ShowValueUsed);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

// The number is worked out from the current text on every call, so the field may hold any text
// while the user types.
int SpinEditBox::Value() const { return klatwomat::SpinTextValue(FromQt(edit_->text())); }

void SpinEditBox::SetValue(int value) { edit_->setText(QString::number(std::clamp(value, kMin, kMax))); }

QString SpinEditBox::text() const { return edit_->text(); }

void SpinEditBox::SetReaderName(const QString& name, const QString& description) {
  setAccessibleName(name);
  setAccessibleDescription(description);
  if (!description.isEmpty()) setToolTip(description);
}

void SpinEditBox::SetValueAndNotify(int value) {
  const QString before = edit_->text();
  SetValue(value);
  // changed() is raised only when the text really differs. For example, pressing Up on a box that
  // shows kMax clamps back to the same text and raises nothing.
  if (edit_->text() != before) emit changed();
}

// Steps from the number the text reads as, not from the text. With "7" shown, Up sets 8.
void SpinEditBox::Step(int delta) { SetValueAndNotify(Value() + delta); }

// What the box shows is what the program uses and stores: blanks, a text
// that is not a number, a number out of range all give way to the number.
void SpinEditBox::ShowValueUsed() { SetValueAndNotify(Value()); }

// Up and Down in the field step the value like the arrow buttons. Returning true consumes them, so
// the line edit never receives them.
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
  // Every other event goes on to the base filter, which does not stop it.
  return QWidget::eventFilter(watched, event);
}
