// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin box that takes whatever text the user types while typing (a text
// that is not a number reads as 1), and shows the number it uses once the
// editing ends. QSpinBox would rewrite the text at each keystroke, so this
// one is a line edit with two arrow buttons, shown to a screen reader as one
// spin control.

#include <QWidget>

#include "settings/holders.h"

class QLineEdit;
class QToolButton;

class SpinEditBox : public QWidget, public klatwomat::SpinEdit {
  Q_OBJECT
 public:
  explicit SpinEditBox(QWidget* parent = nullptr);

  int Value() const override;
  // Sets the value without raising changed(): the settings loader settles
  // the pair of bounds itself, in whichever order it sets them.
  void SetValue(int value) override;

  QString text() const;
  QLineEdit* editor() const { return edit_; }

  // A screen reader meets the box as one spin control with this name (and
  // description), whichever of its parts has the focus.
  void SetReaderName(const QString& name, const QString& description = QString());

 signals:
  // Every change of the text by the user or by the box itself: a keystroke,
  // an arrow, the text set to the number used when the editing ends.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int delta);
  void ShowValueUsed();
  void SetValueAndNotify(int value);

  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
};
