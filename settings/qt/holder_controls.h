// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls that are the holders of their settings: every read and write of
// the setting goes to the control itself. A window makes one of these for
// each setting and points its slot (settings/holders.h) at it.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>

#include "qt/codepage.h"
#include "settings/holders.h"

class CheckBoxFlag : public QCheckBox, public klatwomat::Flag {
 public:
  explicit CheckBoxFlag(const QString& text, QWidget* parent = nullptr) : QCheckBox(text, parent) {}
  bool Checked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }
};

// Radio buttons of one parent (or one QButtonGroup) clear each other.
class RadioButtonFlag : public QRadioButton, public klatwomat::Flag {
 public:
  explicit RadioButtonFlag(const QString& text, QWidget* parent = nullptr) : QRadioButton(text, parent) {}
  bool Checked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }
};

// A check or radio menu item (radio items share an exclusive QActionGroup);
// its caption holds a text, with "&" as a literal character.
class ActionFlag : public QAction, public klatwomat::Flag, public klatwomat::TextHolder {
 public:
  ActionFlag(const QString& text, QObject* parent) : QAction(text, parent) { setCheckable(true); }
  bool Checked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

// A horizontal track bar of positions 0 to 5, one per page step.
class SliderTrackBar : public QSlider, public klatwomat::TrackBar {
 public:
  explicit SliderTrackBar(QWidget* parent = nullptr);
  int Position() const override { return value(); }
  void SetPosition(int position) override { setValue(std::clamp(position, kMin, kMax)); }
};

// A drop-down list with fixed items whose text cannot be typed.
class ComboBoxHolder : public QComboBox, public klatwomat::ComboBox {
 public:
  explicit ComboBoxHolder(const std::vector<std::string>& items, QWidget* parent = nullptr);
  int ItemIndex() const override { return currentIndex(); }
  void SetItemIndex(int index) override { setCurrentIndex(index >= 0 && index < count() ? index : -1); }
  std::string Text() const override;
};

class LineEditText : public QLineEdit, public klatwomat::TextHolder {
 public:
  explicit LineEditText(QWidget* parent = nullptr) : QLineEdit(parent) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

// A list of texts, one selectable at a time, in the order given.
class ListWidgetItems : public QListWidget, public klatwomat::ListHolder {
 public:
  explicit ListWidgetItems(QWidget* parent = nullptr);
  std::vector<std::string> Items() const override;
  void SetItems(const std::vector<std::string>& items) override;
  int Count() const override { return count(); }
  std::string Item(int index) const override;
};
