// SPDX-License-Identifier: GPL-3.0-or-later
// The generation commands as the user gives them: keys to the focused text
// area, the toolbar buttons, and ESC or closing while a run goes on.

#include <QClipboard>
#include <QSignalSpy>
#include <QToolButton>

#include "tests/app/mainwindow_fixture.h"

using fixture::Program;

namespace {

QString Licznik(int n) { return QStringLiteral("Liczba wygenerowanych zdań: %1").arg(n); }

// Records whether the progress bar was ever shown.
struct ShowSpy : QObject {
  explicit ShowSpy(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) shown = true;
    return false;
  }
  bool shown = false;
};

// Sends a key to the focused widget from the events processed after
// sentence `at` of a run.
void KeyAfterSentence(QProgressBar* bar, int at, Qt::Key key) {
  QObject::connect(bar, &QProgressBar::valueChanged, bar, [=](int value) {
    if (value == at) QTimer::singleShot(0, [key] { QTest::keyClick(QApplication::focusWidget(), key); });
  });
}

}  // namespace

class MainWindowGenerationTest : public QObject {
  Q_OBJECT
 private slots:
  void commandWritesItsSentences_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<bool>("progressShown");
    // clang-format off
    QTest::newRow("F1 from the text area")  << "F1"                   << 1   << false;
    QTest::newRow("F3 from the text area")  << "F3"                   << 3   << true;
    QTest::newRow("F12 from the text area") << "F12"                  << 200 << true;
    QTest::newRow("Generuj zdanie button")  << "Button_GenerujZdanie" << 1   << false;
    QTest::newRow("Zyczenia button")        << "Button_Zyczenia"      << 1   << false;
    QTest::newRow("popup item 5 zdan")      << "zd_5"                 << 5   << true;
    // clang-format on
  }
  void commandWritesItsSentences() {
    QFETCH(QString, command);
    QFETCH(int, sentences);
    QFETCH(bool, progressShown);
    Program p;
    TForm1& w = p.Start();
    QVERIFY(p.Memo()->hasFocus());
    ShowSpy progress(p.Progress());
    QSignalSpy changes(&w, &TForm1::Memo1Change);

    if (command.startsWith('F'))
      p.Key(static_cast<Qt::Key>(Qt::Key_F1 + command.mid(1).toInt() - 1));
    else if (command.startsWith("Button_"))
      QTest::mouseClick(w.findChild<QToolButton*>(command), Qt::LeftButton);
    else
      p.Action(command.toLatin1())->trigger();

    QCOMPARE(p.Status(), Licznik(sentences));
    QCOMPARE(progress.shown, progressShown);
    QVERIFY(p.Progress()->isHidden());
    QCOMPARE(p.Memo()->toPlainText().count('.'), sentences);
    QVERIFY(changes.count() > sentences);
  }

  void escDuringRunStopsAfterCurrentSentence_data() {
    QTest::addColumn<int>("poEsc");
    // clang-format off
    QTest::newRow("nic nie rob")         << 0;
    QTest::newRow("minimalizuj program") << 1;
    QTest::newRow("wylacz program")      << 2;
    // clang-format on
  }
  void escDuringRunStopsAfterCurrentSentence() {
    QFETCH(int, poEsc);
    Program p;
    TForm1& w = p.Start();
    p.Ustawienia().ComboBox_PoESC().SetItemIndex(poEsc);
    KeyAfterSentence(p.Progress(), 50, Qt::Key_Escape);

    p.Key(Qt::Key_F12);

    QCOMPARE(p.Status(), Licznik(50));
    QCOMPARE(p.Memo()->toPlainText().count('.'), 50);
    QVERIFY(p.Progress()->isHidden());
    QVERIFY(!w.isMinimized());
    QVERIFY(w.isVisible());
    QVERIFY(!QFile::exists(p.Path("Ustawienia.ini")));
  }

  void closingDuringRunStopsItAndStaysOpen() {
    Program p;
    TForm1& w = p.Start();
    QObject::connect(p.Progress(), &QProgressBar::valueChanged, &w, [&](int value) {
      if (value == 20) QTimer::singleShot(0, &w, [&] { w.close(); });
    });

    p.Key(Qt::Key_F12);

    QCOMPARE(p.Status(), Licznik(20));
    QVERIFY(w.isVisible());
    QVERIFY(QFile::exists(p.Path("Ustawienia.ini")));
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
  }

  // A generation command given between two sentences leaves the run alone.
  void commandDuringRunIsIgnored() {
    Program p;
    p.Start();
    KeyAfterSentence(p.Progress(), 10, Qt::Key_F3);
    int lastMaximum = 0;
    QObject::connect(p.Progress(), &QProgressBar::valueChanged, p.Progress(),
                     [&] { lastMaximum = p.Progress()->maximum(); });

    p.Key(Qt::Key_F11);

    QCOMPARE(p.Status(), Licznik(100));
    QCOMPARE(lastMaximum, 100);
    QCOMPARE(p.Memo()->toPlainText().count('.'), 100);
  }

  void clearFirstStartsFromEmptyTextWithTheName() {
    Program p;
    TForm1& w = p.Start();
    p.Opcje().CheckBox_CzyscPrzedWygZd().SetChecked(true);
    w.Menu().ImieCaption().SetText("Zenek");
    w.Menu().Imie().SetChecked(true);
    p.Memo()->setPlainText("Stary tekst.");

    p.Key(Qt::Key_F10);

    const QString text = p.Memo()->toPlainText();
    QVERIFY2(text.startsWith("Zenek"), qPrintable(text));
    QCOMPARE(text.count("Zenek"), 1);
    QVERIFY(!text.contains("Stary"));
    QCOMPARE(p.Status(), Licznik(10));
  }

  void autoCopyAfterCancelledRunTakesTheWholeText() {
    Program p;
    p.Start();
    p.Action("AutoKopiowanie")->setChecked(true);
    p.Memo()->setPlainText("Na początek.");
    QGuiApplication::clipboard()->clear();
    KeyAfterSentence(p.Progress(), 30, Qt::Key_Escape);

    p.Key(Qt::Key_F12);

    const QString clipboard = QGuiApplication::clipboard()->text();
    QCOMPARE(clipboard, p.Memo()->toPlainText());
    QVERIFY(clipboard.startsWith("Na początek."));
    QCOMPARE(clipboard.count('.'), 31);
  }

  void failedDrawShowsErrorAndWindowStaysUsable() {
    Program p(false);
    TForm1& w = p.Start();
    fixture::ModalWatcher box(fixture::CloseModal);

    p.Key(Qt::Key_F3);

    QCOMPARE(box.seen, 1);
    QVERIFY2(box.texts.value(0).contains("Texty"), qPrintable(box.texts.value(0)));
    QVERIFY(p.Progress()->isHidden());
    QVERIFY(!w.SeriaRunning());
    fixture::WriteWordLists(p.dir.path());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    p.Key(Qt::Key_F2);
    QCOMPARE(p.Status(), Licznik(2));
  }

  // What the generator appends is in the widget before the user touches it,
  // and edits made meanwhile are kept in the right order.
  void textStaysExactWhenTheUserTypesDuringRun() {
    Program p;
    p.Start();
    QObject::connect(p.Progress(), &QProgressBar::valueChanged, p.Progress(), [&](int value) {
      if (value == 5) QTimer::singleShot(0, [] { QTest::keyClicks(QApplication::focusWidget(), "XYZ"); });
    });

    p.Key(Qt::Key_F10);

    const QString text = p.Memo()->toPlainText();
    const int typed = text.indexOf("XYZ");
    QVERIFY2(typed > 0, qPrintable(text));
    QCOMPARE(text.left(typed).count('.'), 5);
    QCOMPARE(text.count('.'), 10);
  }

  // A list entry of a million letters without a break: the text keeps every
  // one, and the widget breaks its lines anywhere (breaking at words would
  // take minutes to lay it out). Clearing the text brings word breaks back.
  void aWordOfAMillionLettersKeepsEveryLetter() {
    Program p;
    const QByteArray slowo(1'000'000, 'y');
    fixture::WriteFile(p.Path("Texty/Meskie/Rzeczownik_wolacz.txt"), slowo + "\r\n");
    TForm1& w = p.Start();
    p.Key(Qt::Key_F5);
    const QString text = p.Memo()->toPlainText();
    QVERIFY(text.contains(QString::fromLatin1(slowo)));
    QCOMPARE(p.Memo()->wordWrapMode(), QTextOption::WrapAnywhere);
    w.Nowy1Click();
    QCOMPARE(p.Memo()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
};

QTEST_MAIN(MainWindowGenerationTest)
#include "mainwindow_generation_test.moc"
