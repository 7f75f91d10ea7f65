#pragma once
// The settings holders on Qt controls: the control is the holder, and every
// read goes to the control itself.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "qt/codepage.h"
#include "settings/holders.h"

namespace klatwomat {

// A check box or radio button. Radio buttons of one parent (or one
// QButtonGroup) clear each other as Qt's own exclusive buttons do.
class ButtonFlag : public Flag {
 public:
  explicit ButtonFlag(QAbstractButton* button) : button_(button) {}
  bool Checked() const override { return button_->isChecked(); }
  void SetChecked(bool checked) override { button_->setChecked(checked); }

 private:
  QAbstractButton* button_;
};

// A check or radio menu item (radio items share an exclusive QActionGroup).
class ActionFlag : public Flag {
 public:
  explicit ActionFlag(QAction* action) : action_(action) {}
  bool Checked() const override { return action_->isChecked(); }
  void SetChecked(bool checked) override { action_->setChecked(checked); }

 private:
  QAction* action_;
};

class ActionCaption : public TextHolder {
 public:
  explicit ActionCaption(QAction* action) : action_(action) {}
  // Menu captions keep "&" as a literal character.
  std::string Text() const override { return FromQt(action_->text().replace("&&", "&")); }
  void SetText(const std::string& text) override { action_->setText(ToQt(text).replace("&", "&&")); }

 private:
  QAction* action_;
};

class SliderTrackBar : public TrackBar {
 public:
  explicit SliderTrackBar(QSlider* slider) : slider_(slider) {}
  int Position() const override { return slider_->value(); }
  void SetPosition(int position) override { slider_->setValue(std::clamp(position, kMin, kMax)); }

 private:
  QSlider* slider_;
};

class ComboBoxHolder : public ComboBox {
 public:
  explicit ComboBoxHolder(QComboBox* combo) : combo_(combo) {}
  int ItemIndex() const override { return combo_->currentIndex(); }
  void SetItemIndex(int index) override { combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1); }
  std::string Text() const override {
    return combo_->currentIndex() < 0 ? std::string() : FromQt(combo_->currentText());
  }

 private:
  QComboBox* combo_;
};

class LineEditText : public TextHolder {
 public:
  explicit LineEditText(QLineEdit* edit) : edit_(edit) {}
  std::string Text() const override { return FromQt(edit_->text()); }
  void SetText(const std::string& text) override { edit_->setText(ToQt(text)); }

 private:
  QLineEdit* edit_;
};

}  // namespace klatwomat
