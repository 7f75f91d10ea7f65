#include "app/menu_z_klawiatury.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>

namespace {

class AltDoMenu : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void MenuZKlawiatury(QMenuBar* menuBar) {
  auto* style = new AltDoMenu(QApplication::style()->name());
  style->setParent(menuBar);
  menuBar->setStyle(style);
}
