// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a desktop: its icon on every window, and its settings in
// the user's config folder when the program's folder is read-only.

#include <QDir>
#include <QImage>

#include "qt/ikona_programu.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/environment.h"
#include "tests/support/read_only_mount.h"

using fixture::Program;
using klatwomat::testing::ScopedEnv;

class MainWindowKatalogiTest : public QObject {
  Q_OBJECT
 private slots:
  // Every window without an icon of its own shows the application's, which is
  // ours: the theme has none under offscreen, so it is the built-in picture.
  void everyWindowShowsTheProgramsIcon() {
    Program p;
    p.Start();
    const QImage ours = QImage(QStringLiteral(":/ikona/48.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!ours.isNull());
    const QImage shown = QApplication::windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(ours.format());
    QVERIFY2(shown == ours, qPrintable(QStringLiteral("icon \"%1\", %2x%3")
                                           .arg(QApplication::windowIcon().name())
                                           .arg(shown.width())
                                           .arg(shown.height())));
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isWindow() || w->objectName().isEmpty()) continue;
      ++windows;
      QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
      QCOMPARE(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
    QVERIFY(windows >= 1);
    for (QWidget* w : p.window->findChildren<QDialog*>()) {
      QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
      QCOMPARE(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
  }

  // A copy on a read-only medium keeps its settings in ~/.config/klatwomat,
  // made at the first save, and finds them again at the next start.
  void readOnlyFolderKeepsTheSettingsInTheUsersConfigFolder() {
    QTemporaryDir user;
    const ScopedEnv config("XDG_CONFIG_HOME", QFile::encodeName(user.filePath("konfig")));
    const ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(user.filePath("dane")));
    Program p;
    const QStringList before = QDir(p.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    klatwomat::testing::ReadOnlyMount ro(QFile::encodeName(p.dir.path()).toStdString());
    if (!ro.Ok()) QSKIP(qPrintable(QStringLiteral("cannot mount read-only: ") + QString::fromStdString(ro.Why())));

    TForm1& w = p.Start();
    w.Menu().Kobieta().SetChecked(true);
    QVERIFY(w.close());
    const QString ini = user.filePath("konfig/klatwomat/Ustawienia.ini");
    QVERIFY(fixture::ReadFile(ini).contains("plec=kobieta"));
    QVERIFY(QFile::exists(user.filePath("konfig/klatwomat/Emotki.txt")));
    QCOMPARE(QDir(p.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    p.window.reset();
    TForm1& again = p.Start();
    QVERIFY(again.Menu().Kobieta().Checked());
    QVERIFY(again.close());
  }
};

QTEST_MAIN(MainWindowKatalogiTest)
#include "mainwindow_katalogi_test.moc"
