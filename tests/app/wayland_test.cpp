// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a Wayland compositor (weston, headless, started
// here): the status bar with the count and the progress, the stored place of
// the window, and the first run's window, as under X.

#include <QLibraryInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "tests/app/mainwindow_fixture.h"
#include "tests/support/weston.h"

using fixture::Program;

namespace {

// Shown as the program shows it; a headless compositor has no keyboard, so
// the window is never activated.
void Show(Program<>& p) {
  p.window = std::make_unique<TForm1>(p.dir.path());
  p.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
  p.Opcje().TrackBar_JakCzesto_Wykrzykniki().SetPosition(0);
  p.Opcje().TrackBar_JakCzesto_Emotki().SetPosition(0);
}

QStatusBar* StatusBar(Program<>& p) { return p.window->findChild<QStatusBar*>("StatusBar1"); }

}  // namespace

class WaylandTest : public QObject {
  Q_OBJECT
 public:
  explicit WaylandTest(QString skip) : skip_(std::move(skip)) {}

 private slots:
  void init() {
    if (!skip_.isEmpty()) QSKIP(qPrintable(skip_));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
  }

  void firstRunShowsEveryBar() {
    Program p;
    Show(p);
    QTRY_VERIFY(StatusBar(p)->isVisible());
    QVERIFY(p.window->menuBar()->isVisible());
    QVERIFY(p.window->findChild<QToolBar*>("ToolBar1")->isVisible());
    QCOMPARE(p.Status(), QStringLiteral("Liczba wygenerowanych zdań: 0"));
    // At the bottom of the window, below the text area, tall enough to read.
    QVERIFY(StatusBar(p)->height() >= 17);
    QCOMPARE(StatusBar(p)->geometry().bottom(), p.window->height() - 1);
    QVERIFY(p.Memo()->geometry().bottom() < StatusBar(p)->geometry().top());
  }

  void statusBarShowsTheCountAndTheProgress() {
    Program p;
    Show(p);
    QTRY_VERIFY(StatusBar(p)->isVisible());
    bool progressShown = false;
    QObject::connect(p.Progress(), &QProgressBar::valueChanged, p.Progress(), [&](int value) {
      if (value == 5)
        progressShown = p.Progress()->isVisible() && p.Progress()->width() == StatusBar(p)->width() - 50 &&
                        StatusBar(p)->rect().contains(p.Progress()->geometry());
    });
    p.Action("zd10")->trigger();
    QVERIFY(progressShown);
    QVERIFY(p.Progress()->isHidden());
    QCOMPARE(p.Status(), QStringLiteral("Liczba wygenerowanych zdań: 10"));
    QCOMPARE(p.Memo()->toPlainText().count('.'), 10);
  }

  // Wayland tells no window where it is: the place stored stays as it was,
  // the size is the window's.
  void storedPlaceIsLeftAsItWas() {
    Program p;
    fixture::WriteFile(p.Path("Ustawienia.ini"),
                       "[Ustawienia programu]\r\nszerokosc=600\r\nwysokosc=400\r\nx=123\r\ny=77\r\n");
    Show(p);
    QTRY_VERIFY(StatusBar(p)->isVisible());
    p.window->resize(640, 420);
    QTRY_COMPARE(p.window->width(), 640);
    QVERIFY(p.window->close());
    const QByteArray ini = fixture::ReadFile(p.Path("Ustawienia.ini"));
    QVERIFY2(ini.contains("x=123\r\ny=77\r\n"), ini.constData());
    QVERIFY2(ini.contains("szerokosc=640\r\nwysokosc=420\r\n"), ini.constData());
  }

 private:
  QString skip_;
};

int main(int argc, char* argv[]) {
  QString skip;
  std::unique_ptr<klatwomat::testing::Weston> weston;
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so")) {
    skip = QStringLiteral("Qt's Wayland platform is not installed (Debian package qt6-wayland)");
  } else {
    weston = std::make_unique<klatwomat::testing::Weston>();
    if (!weston->Running())
      skip = QStringLiteral("weston cannot start, so nothing runs under Wayland: ") +
             QString::fromStdString(weston->Error());
  }
  if (!skip.isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  WaylandTest test(skip);
  return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
