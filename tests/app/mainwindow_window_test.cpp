// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own behaviour: start-up, ESC, closing, the addressee's
// first name, the view toggles and the layout.

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <cstring>

#include "app/efekty_menu.h"
#include "common/version.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/read_only_mount.h"

using fixture::Program;

namespace {

// Records the end of the program instead of ending the test.
class KoniecTForm1 : public TForm1 {
 public:
  using TForm1::TForm1;
  int ended = 0;

 protected:
  void EndProgram() override { ++ended; }
};

// Whether a picture looks like an enabled command: in colour, or dark on the
// toolbar (a monochrome theme). The grey of a disabled picture is neither.
struct Look {
  double saturation = 0, lightness = 0;
  bool Enabled() const { return saturation >= 60 || lightness <= 100; }
};

Look LookOf(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  Look look;
  double weight = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      look.saturation += c.alphaF() * c.hsvSaturation();
      look.lightness += c.alphaF() * c.value();
      weight += c.alphaF();
    }
  if (weight > 0) look.saturation /= weight, look.lightness /= weight;
  return look;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void startUpBuildsTheWindows() {
    Program p;
    TForm1& w = p.Start();
    QCOMPARE(w.windowTitle(), QStringLiteral("%1 %2").arg(klatwomat::NazwaProgramu, klatwomat::WersjaProgramu));
    QCOMPARE(w.KatalogProgramu(), p.dir.path() + "/");
    // The option windows hold settings and are there from the start; the
    // others are built when first shown, and the same window comes back.
    auto dialogs = [&w] {
      QStringList created;
      for (QDialog* d : w.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) created << d->objectName();
      return created;
    };
    QCOMPARE(dialogs(), QStringList({"Form_Ustawienia", "Form_OpcjeGenerowania"}));
    for (QDialog* d : w.findChildren<QDialog*>()) QVERIFY(!d->isVisible());
    QVERIFY(w.findChild<QStatusBar*>("StatusBar1")->isVisible());  // applied at activation
    QCOMPARE(p.Status(), QStringLiteral("Liczba wygenerowanych zdań: 0"));
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"Plik", "Opcje", "Edycja", "Widok", "Efekty", "Pomoc"}));

    const std::pair<void (TForm1::*)(), const char*> shown[] = {{&TForm1::Infooprogramie1Click, "Form_Info"},
                                                                {&TForm1::Creditsy1Click, "Form_Creditsy"},
                                                                {&TForm1::Historiawersji1Click, "Form_Historia"}};
    for (const auto& [command, name] : shown) {
      QDialog* first = nullptr;
      for (int time = 0; time < 2; ++time) {
        QString seen;
        klatwomat::testing::WhenModal<QDialog>([&seen](QDialog* d) {
          seen = d->objectName();
          d->reject();
        });
        (w.*command)();
        QCOMPARE(seen, QString::fromLatin1(name));
        auto* d = w.findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(d && !d->isVisible());
        if (first) QCOMPARE(d, first);
        first = d;
      }
    }
    QCOMPARE(dialogs().size(), 5);
  }

  // The option windows are built at the first activation, yet a close or a
  // command that comes before it loads the settings first: the file keeps
  // what it held, and the command runs with the saved options.
  void beforeActivationTheSettingsAreLoadedFirst() {
    for (const bool close : {true, false}) {
      Program p;
      fixture::WriteFile(p.Path("Ustawienia.ini"),
                         "[Widok]\r\nPasekStanu=0\r\n[Opcje generowania (wykrzykniki)]\r\nJakCzestoStawiac=5\r\n");
      p.window = std::make_unique<TForm1>(p.dir.path());
      QVERIFY(!p.window->findChild<QDialog*>("Form_OpcjeGenerowania"));
      if (close) {
        p.window->close();
        QVERIFY(fixture::ReadFile(p.Path("Ustawienia.ini")).contains("PasekStanu=0"));
      } else {
        p.window->Ile_Zdan(1);  // exclamation marks after every sentence
        QVERIFY(p.Memo()->toPlainText().endsWith(QLatin1Char('!')));
      }
    }
  }

  // Values that cannot be read: one message in Polish names each, and every
  // other setting is still loaded and applied.
  void badValuesAreToldOnceAndTheRestApplied() {
    Program p;
    fixture::WriteFile(p.Path("Ustawienia.ini"),
                       "[Ustawienia programu]\r\nszerokosc=szeroka\r\n"
                       "[Ustawienia (czcionka)]\r\nkolor=czerwony\r\n[Widok]\r\nPasekStanu=0\r\n");
    fixture::ModalWatcher box(fixture::CloseModal);
    TForm1& w = p.Start();
    QTRY_COMPARE(box.seen, 1);
    QCOMPARE(box.texts,
             QStringList{QStringLiteral("„Ustawienia.ini”, [Ustawienia programu] szerokosc: nieprawidłowa wartość "
                                        "„szeroka” — użyto domyślnej.\n„Ustawienia.ini”, [Ustawienia (czcionka)] "
                                        "kolor: nieprawidłowa wartość „czerwony” — użyto domyślnej.")});
    QVERIFY(!w.findChild<QStatusBar*>("StatusBar1")->isVisible());
  }

  // A load that stops (an emoticon file that cannot be opened) says why in
  // Polish, and the program goes on.
  void emoticonFileThatCannotBeOpenedIsTold() {
    Program p;
    QVERIFY(QDir().mkdir(p.Path("Emotki.txt")));
    fixture::ModalWatcher box(fixture::CloseModal);
    p.window = std::make_unique<TForm1>(p.dir.path());
    p.window->show();
    p.window->activateWindow();  // the load of the later phase runs then
    QTRY_COMPARE(box.seen, 1);
    QCOMPARE(box.texts, QStringList{"Nie można otworzyć pliku „" + p.Path("Emotki.txt") + "”: to jest folder."});
    QVERIFY(p.window->isVisible());
  }

  void escWithoutRun_data() {
    QTest::addColumn<int>("poEsc");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("ended");
    // clang-format off
    QTest::newRow("nic nie rob")         << 0 << false << false;
    QTest::newRow("minimalizuj program") << 1 << true  << false;
    QTest::newRow("wylacz program")      << 2 << false << true;
    // clang-format on
  }
  void escWithoutRun() {
    QFETCH(int, poEsc);
    QFETCH(bool, minimised);
    QFETCH(bool, ended);
    Program<KoniecTForm1> p;
    KoniecTForm1& w = p.Start();
    p.Memo()->setPlainText("tekst");
    p.Ustawienia().ComboBox_PoESC().SetItemIndex(poEsc);

    p.Key(Qt::Key_Escape);

    QCOMPARE(w.isMinimized(), minimised);
    QCOMPARE(w.ended, ended ? 1 : 0);
    QCOMPARE(QFile::exists(p.Path("Ustawienia.ini")), ended);
    QCOMPARE(p.Memo()->toPlainText(), QStringLiteral("tekst"));
  }

  void closingWritesTheSettings() {
    Program p;
    TForm1& w = p.Start();
    QVERIFY(w.close());
    QVERIFY(!fixture::ReadFile(p.Path("Ustawienia.ini")).isEmpty());
  }

  void exitCommandSavesAndCloses() {
    Program p;
    TForm1& w = p.Start();
    p.Action("Zakocz1")->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(QFile::exists(p.Path("Ustawienia.ini")));
  }

  void firstNameInput_data() {
    QTest::addColumn<QString>("answer");  // "<cancel>" cancels the box
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("imieChecked");
    // clang-format off
    QTest::newRow("a name")        << "Zenek"         << "Zenek"         << true;
    QTest::newRow("a name with &") << "Bolek & Lolek" << "Bolek & Lolek" << true;
    QTest::newRow("empty")         << ""              << ""              << false;
    QTest::newRow("cancelled")     << "<cancel>"      << "Stefan"        << true;
    // clang-format on
  }
  void firstNameInput() {
    QFETCH(QString, answer);
    QFETCH(QString, caption);
    QFETCH(bool, imieChecked);
    Program p;
    TForm1& w = p.Start();
    w.Menu().ImieCaption().SetText("Stefan");
    QString title, prompt;
    fixture::ModalWatcher box([&](QWidget* modal) {
      title = modal->windowTitle();
      prompt = modal->findChild<QLabel*>()->text();
      if (answer == "<cancel>") return fixture::CloseModal(modal);
      modal->findChild<QLineEdit*>()->setText(answer);
      QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
    });

    p.Action("Imie")->trigger();

    QCOMPARE(title, QStringLiteral("Klatwomat"));
    QCOMPARE(prompt, QStringLiteral("Wpisz imię adresata:"));
    QCOMPARE(ToQt(w.Menu().ImieCaption().Text()), caption);
    QCOMPARE(w.Menu().Imie().Checked(), imieChecked);
    QCOMPARE(w.Menu().Bezimienia1().Checked(), !imieChecked);
  }

  // Cancelling an option window undoes that window's changes only: the
  // addressee and first name chosen since the last save stay, and the file is
  // as the opening left it.
  void cancellingAnOptionWindowKeepsTheAddressee_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("box");  // a check box of that window, off before
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("generation options, Anuluj") << "Opcjegenerowania1"   << "CheckBox_Efekt_JezykBlogowy" << "Anuluj";
    QTest::newRow("generation options, ESC")    << "Opcjegenerowania1"   << "CheckBox_Efekt_JezykBlogowy" << "ESC";
    QTest::newRow("program settings, Anuluj")   << "Ustawieniaprogramu1" << "CheckBox_GrajDzwiek"         << "Anuluj";
    QTest::newRow("program settings, ESC")      << "Ustawieniaprogramu1" << "CheckBox_GrajDzwiek"         << "ESC";
    // clang-format on
  }
  void cancellingAnOptionWindowKeepsTheAddressee() {
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(QString, how);
    Program p;
    TForm1& w = p.Start();
    p.Action("AutoKopiowanie")->trigger();  // each click saves
    p.Action("AutoKopiowanie")->trigger();
    const QString ini = p.Path("Ustawienia.ini");
    QVERIFY(fixture::ReadFile(ini).contains("plec=mezczyzna"));
    p.Action("Kobieta")->trigger();
    {
      fixture::ModalWatcher input([](QWidget* modal) {
        modal->findChild<QLineEdit*>()->setText(QStringLiteral("Zenek"));
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
      });
      p.Action("Imie")->trigger();
    }
    QCOMPARE(ToQt(w.Menu().ImieCaption().Text()), QStringLiteral("Zenek"));

    QByteArray atOpening;
    bool ticked = false, missed = false;
    klatwomat::testing::WhenModal<QDialog>(
        [&](QDialog* window) {
          atOpening = fixture::ReadFile(ini);
          (void)QTest::qWaitForWindowActive(window);
          if (auto* check = window->findChild<QCheckBox*>(box)) {
            check->setFocus();
            p.Key(Qt::Key_Space);
            ticked = check->isChecked();
          }
          if (how == "ESC")
            p.Key(Qt::Key_Escape);
          else if (auto* anuluj = window->findChild<QPushButton*>("Button_Anuluj"))
            QTest::mouseClick(anuluj, Qt::LeftButton);
          if (window->isVisible()) window->done(QDialog::Rejected);  // a test that fails still ends
        },
        &missed);
    p.Action(command.toLatin1().constData())->trigger();

    QVERIFY(!missed);
    QVERIFY(ticked);
    QVERIFY(!w.findChild<QCheckBox*>(box)->isChecked());
    QVERIFY(w.Menu().Kobieta().Checked());
    QVERIFY(w.Menu().Imie().Checked());
    QCOMPARE(ToQt(w.Menu().ImieCaption().Text()), QStringLiteral("Zenek"));
    QVERIFY(!atOpening.isEmpty());
    QCOMPARE(fixture::ReadFile(ini), atOpening);
  }

  void viewTogglesApplyAndSaveAtOnce() {
    Program p;
    TForm1& w = p.Start();
    p.Action("PasekNarzedzi1")->trigger();
    QVERIFY(!w.findChild<QToolBar*>("ToolBar1")->isVisible());
    QVERIFY(QFile::exists(p.Path("Ustawienia.ini")));
    p.Action("Pasekstanu1")->trigger();
    QVERIFY(!w.findChild<QStatusBar*>("StatusBar1")->isVisible());
  }

  void alwaysOnTopKeepsTheGeometry() {
    Program p;
    TForm1& w = p.Start();
    w.setGeometry(100, 120, 600, 400);
    QTest::qWait(20);
    const QRect before = w.geometry();
    p.Action("Zawszenawierzchu1")->trigger();
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), before);
  }

  // A hand-edited size or place that no screen can show is fitted to the
  // screen's free area; one that fits comes back exactly, also in the file.
  void storedGeometryFitsTheScreen_data() {
    QTest::addColumn<QRect>("stored");    // x, y, szerokosc, wysokosc
    QTest::addColumn<QString>("fitted");  // "as stored", or how it is fitted
    // clang-format off
    QTest::newRow("fits")                      << QRect(100, 50, 400, 300)      << "as stored";
    QTest::newRow("at the free area's corner") << QRect(0, 0, 534, 321)         << "as stored";
    QTest::newRow("far too wide and high")     << QRect(100, 50, 99999, 99999)  << "whole area";
    QTest::newRow("far left and above")        << QRect(-5000, -5000, 400, 300) << "top left";
    QTest::newRow("far right and below")       << QRect(70000, 70000, 400, 300) << "bottom right";
    QTest::newRow("hanging over the edges")    << QRect(-20, 500, 400, 300)     << "inside";
    // clang-format on
  }
  void storedGeometryFitsTheScreen() {
    QFETCH(QRect, stored);
    QFETCH(QString, fitted);
    Program p;
    fixture::WriteFile(p.Path("Ustawienia.ini"), QStringLiteral("[Ustawienia programu]\r\nszerokosc=%1\r\n"
                                                                "wysokosc=%2\r\nx=%3\r\ny=%4\r\nokno=normalne\r\n")
                                                     .arg(stored.width())
                                                     .arg(stored.height())
                                                     .arg(stored.x())
                                                     .arg(stored.y())
                                                     .toLatin1());
    TForm1& w = p.Start();
    const QRect area = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    const QRect shown(w.pos(), w.size());
    QVERIFY2(area.contains(shown),
             qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    if (fitted == "as stored") QCOMPARE(shown, stored);
    if (fitted == "whole area") QCOMPARE(shown, area);
    if (fitted == "top left") QCOMPARE(shown, QRect(area.topLeft(), stored.size()));
    if (fitted == "bottom right") QCOMPARE(shown.bottomRight(), area.bottomRight());
    if (fitted != "whole area") QCOMPARE(shown.size(), stored.size());

    w.close();
    const QByteArray ini = fixture::ReadFile(p.Path("Ustawienia.ini"));
    for (const auto& [key, value] :
         {std::pair{"szerokosc", shown.width()}, {"wysokosc", shown.height()}, {"x", shown.x()}, {"y", shown.y()}})
      QVERIFY2(ini.contains("\r\n" + QByteArray(key) + "=" + QByteArray::number(value) + "\r\n"), key);
  }

  // When Ustawienia.ini or Emotki.txt cannot be written, the user hears of it
  // once, at once, in Polish, with the file and the reason; the settings stay
  // in force and closing still closes.
  void settingsThatCannotBeSavedAreSaidOnce_data() {
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("a view toggle")             << "Pasekstanu1";
    QTest::newRow("closing the window")        << "close";
    QTest::newRow("Zakończ, which closes too") << "Zakocz1";
    QTest::newRow("ESC set to quit")           << "ESC";
    // clang-format on
  }
  void settingsThatCannotBeSavedAreSaidOnce() {
    QFETCH(QString, how);
    Program<KoniecTForm1> p;
    KoniecTForm1& w = p.Start();
    p.Ustawienia().ComboBox_PoESC().SetItemIndex(how == "ESC" ? 2 : 0);
    klatwomat::testing::ReadOnlyMount readOnly(p.dir.path().toStdString());
    if (!readOnly.Ok()) QSKIP(("cannot mount read-only: " + readOnly.Why()).c_str());
    fixture::ModalWatcher boxes(fixture::CloseModal);

    if (how == "close")
      w.close();
    else if (how == "ESC")
      p.Key(Qt::Key_Escape);
    else
      p.Action(how.toLatin1())->trigger();

    QCOMPARE(boxes.seen, 1);
    const QString text = boxes.texts.value(0);
    QVERIFY2(text.startsWith(QStringLiteral("Nie można zapisać ustawień do pliku \"") + p.dir.path()),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("system plików tylko do odczytu")), qPrintable(text));
    if (how == "Pasekstanu1") {
      QVERIFY(!w.findChild<QStatusBar*>("StatusBar1")->isVisible());
      QVERIFY(!w.Menu().Pasekstanu1().Checked());
    }
    QCOMPARE(w.isVisible(), how == "Pasekstanu1" || how == "ESC");
    QCOMPARE(w.ended, how == "ESC" ? 1 : 0);
  }

  // Kopiuj and Wyczyść work from the start; their pictures must not look like
  // the disabled "Cofnij efekt", whichever icons the desktop offers.
  void toolbarButtonsLookEnabled_data() {
    QTest::addColumn<QString>("theme");
    // clang-format off
    QTest::newRow("no icon theme") << "";
    QTest::newRow("Adwaita")       << "Adwaita";
    // clang-format on
  }
  void toolbarButtonsLookEnabled() {
    QFETCH(QString, theme);
    const QString before = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths(paths + QStringList{"/usr/share/icons"});
    QIcon::setThemeName(theme);
    if (!theme.isEmpty() && QIcon::fromTheme("edit-copy").isNull()) {
      QIcon::setThemeName(before);
      QIcon::setThemeSearchPaths(paths);
      QSKIP("the icon theme is not installed");
    }
    auto restore = qScopeGuard([&] {
      QIcon::setThemeName(before);
      QIcon::setThemeSearchPaths(paths);
    });
    Program p;
    TForm1& w = p.Start();
    QAction* cofnij = w.findChild<QAction*>("Cofnij1");
    QVERIFY(cofnij && !cofnij->isEnabled());
    QVERIFY(!LookOf(cofnij->icon().pixmap(16, QIcon::Disabled)).Enabled());
    for (const char* name :
         {"Button_GenerujZdanie", "Button_Zyczenia", "Button_OpcjeGenerowania", "Button_Kopiuj", "Button_Wyczysc"}) {
      auto* button = w.findChild<QToolButton*>(name);
      QVERIFY2(button && button->isEnabled(), name);
      const Look look = LookOf(button->icon().pixmap(16, QIcon::Normal));
      QVERIFY2(
          look.Enabled(),
          qPrintable(
              QStringLiteral("%1: saturation %2, lightness %3").arg(name).arg(look.saturation).arg(look.lightness)));
    }
  }

  void progressBarFollowsTheStatusBarWidth() {
    Program p;
    TForm1& w = p.Start();
    for (int width : {400, 750}) {
      w.resize(width, 300);
      QTest::qWait(10);
      QCOMPARE(p.Progress()->width(), w.findChild<QStatusBar*>("StatusBar1")->width() - 50);
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_window_test.moc"
