// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/aplikacja.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// Qt takes some 34 bytes a character for every layout of a paragraph, and
// for every paint of the caret in it, and frees them after. glibc serves a
// block above 32 MB (a paragraph of a million characters) with fresh pages
// from the system each time, whose faults cost as much as the layout itself.
// Up to 64 MB, blocks now come from the heap, and up to 128 MB of free heap
// stays there for the next one. The threads that help the start (below) take
// their memory from the same heap: a heap of their own would keep what they
// freed.
void SetPrzydzialPamieci() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

namespace {

std::jthread& WatekCzcionek() {
  static std::jthread watek;
  return watek;
}

}  // namespace

// fontconfig is thread-safe; when Qt asks it for fonts afterwards, the
// configuration is there.
void LoadCzcionkiInBackground() {
  WatekCzcionek() = std::jthread([] { FcInit(); });
}

void WaitForCzcionki() {
  if (WatekCzcionek().joinable()) WatekCzcionek().join();
}

void SetPodpowiedzi(QApplication& app) {
  QApplication::setStyle(new OpoznieniePodpowiedzi);
  app.installEventFilter(new CzasPodpowiedzi(&app));
}

bool LoadPolskieTeksty(QApplication& app) {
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
