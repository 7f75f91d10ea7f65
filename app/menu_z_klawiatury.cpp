// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_z_klawiatury.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Wraps whatever style the application uses and changes just two things: Alt pressed and released
// alone starts the menu bar's keyboard walk, and the menu the arrows stand on is drawn pressed
// while the bar has the focus.
class AltDoMenu : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // A nonzero hint is what lets the menu bar take the focus when Alt is released alone.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  // Fusion marks a menu only while it is open; the one the arrows stand on
  // must show as well.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
      QStyleOptionMenuItem marked(*item);
      marked.state |= State_Sunken;
      return QProxyStyle::drawControl(element, &marked, painter, widget);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

void MenuZKlawiatury(QMenuBar* menuBar) {
  // Built from the current style's name so everything else looks the same; parented to the menu
  // bar so it is freed together with it.
  auto* style = new AltDoMenu(QApplication::style()->name());
  style->setParent(menuBar);
  menuBar->setStyle(style);
}
