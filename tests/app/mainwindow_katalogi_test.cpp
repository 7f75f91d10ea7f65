// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a desktop: its icon on every window, and its settings in
// the user's config folder when the program's folder is read-only.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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
    // The sizes a window manager shows, and no larger ones to send it.
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  }

  // A theme's icon is taken at the sizes up to 64 pixels, its own pictures;
  // a theme with only larger ones gives them made smaller.
  void theThemesIconUpTo64Pixels() {
    QTemporaryDir dir;
    // A theme of the given sizes, each picture filled with its colour.
    auto theme = [&](const QString& name, const QList<std::pair<int, QColor>>& pictures) {
      QStringList directories;
      QByteArray sections;
      for (const auto& [size, colour] : pictures) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        directories << folder;
        sections += QStringLiteral("\n[%1]\nSize=%2\nType=Fixed\n").arg(folder).arg(size).toUtf8();
        QVERIFY(QDir(dir.filePath(name)).mkpath(folder));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(dir.filePath(name + QLatin1Char('/') + folder + QStringLiteral("/klatwomat.png"))));
      }
      QFile index(dir.filePath(name + QStringLiteral("/index.theme")));
      QVERIFY(index.open(QIODevice::WriteOnly));
      index.write("[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=" + directories.join(',').toUtf8() + "\n" +
                  sections);
    };
    theme(QStringLiteral("motyw"), {{16, Qt::green}, {256, Qt::blue}});
    theme(QStringLiteral("duzy"), {{256, Qt::blue}});
    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});

    QIcon::setThemeName(QStringLiteral("motyw"));
    const QIcon both = IkonaProgramu();
    QCOMPARE(both.availableSizes(), (QList<QSize>{{16, 16}}));
    QCOMPARE(both.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::green));

    QIcon::setThemeName(QStringLiteral("duzy"));
    const QIcon large = IkonaProgramu();
    QCOMPARE(large.availableSizes(), (QList<QSize>{{64, 64}}));
    QCOMPARE(large.pixmap(64).toImage().pixelColor(32, 32), QColor(Qt::blue));

    // Looked up on a thread of its own, as the program starts, it is the same.
    QIcon::setThemeName(QStringLiteral("motyw"));
    LookUpIkonaProgramuInBackground();
    const QIcon background = IkonaProgramu();
    QCOMPARE(background.availableSizes(), (QList<QSize>{{16, 16}}));
    QCOMPARE(background.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::green));

    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name);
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
