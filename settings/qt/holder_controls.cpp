// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/holder_controls.h"

#include "qt/codepage.h"

// A doubled "&" in the caption is one literal "&": the caption "A && B" reads as "A & B".
std::string ActionFlag::Text() const { return FromQt(text().replace("&&", "&")); }

// Every "&" is doubled, so "A & B" becomes the caption "A && B" and no letter becomes a mnemonic.
void ActionFlag::SetText(const std::string& text) { setText(ToQt(text).replace("&", "&&")); }

// Steps of one and a tick at every position make each position of kMin to kMax a separate stop.
SliderTrackBar::SliderTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(kMin, kMax);
  setSingleStep(1);
  setPageStep(1);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
}

ComboBoxHolder::ComboBoxHolder(const std::vector<std::string>& items, QWidget* parent) : QComboBox(parent) {
  for (const std::string& item : items) addItem(ToQt(item));
}

// With no item chosen the index is -1, and the text is empty whatever the box shows.
std::string ComboBoxHolder::Text() const { return currentIndex() < 0 ? std::string() : FromQt(currentText()); }

std::string LineEditText::Text() const { return FromQt(text()); }

void LineEditText::SetText(const std::string& text) { setText(ToQt(text)); }

ListWidgetItems::ListWidgetItems(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

std::vector<std::string> ListWidgetItems::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < count(); ++i) items.push_back(Item(i));
  return items;
}

// Replaces all items, so the list holds exactly the given texts in their order.
void ListWidgetItems::SetItems(const std::vector<std::string>& items) {
  clear();
  for (const std::string& item : items) addItem(ToQt(item));
}

// An index with no item gives an empty text.
std::string ListWidgetItems::Item(int index) const {
  const QListWidgetItem* listItem = item(index);
  return listItem ? FromQt(listItem->text()) : std::string();
}
