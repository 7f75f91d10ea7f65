#include "qt/aplikacja.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

namespace {

class OpoznieniePodpowiedzi : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 1000;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Qt hides a tooltip after about ten seconds unless its widget says how long
// it stays; every widget that is about to show one is told.
class CzasPodpowiedzi : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->toolTipDuration() < 0) widget->setToolTipDuration(kCzasPodpowiedzi);
    }
    return false;
  }
};

}  // namespace

void UstawPodpowiedzi(QApplication& app) {
  QApplication::setStyle(new OpoznieniePodpowiedzi);
  app.installEventFilter(new CzasPodpowiedzi(&app));
}

bool WczytajPolskieTeksty(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  auto* qtbase = new QTranslator(&app);
  if (!qtbase->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtbase;
    return false;
  }
  QApplication::installTranslator(qtbase);
  return true;
}
