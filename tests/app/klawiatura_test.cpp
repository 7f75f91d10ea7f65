// SPDX-License-Identifier: GPL-3.0-or-later
// Every command from the keyboard alone: Alt pressed and released by itself
// puts the focus on the menu bar, the arrows walk it, Enter runs an item and
// ESC leaves it; every other key keeps its meaning meanwhile.

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include "tests/app/mainwindow_fixture.h"

using fixture::Program;

namespace {

// Where a keyboard's key goes: the open menu, else the focused control.
QWidget* Target(QWidget* window) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return window;
}

void Keys(QWidget* window, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(Target(window), key);
}

// As a keyboard sends it: the press carries Alt, the release no longer does.
void AltAlone(QWidget* window) {
  QTest::keyPress(Target(window), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(Target(window), Qt::Key_Alt);
}

QString Highlighted(QMenuBar* bar) { return bar->activeAction() ? bar->activeAction()->text() : QString(); }

}  // namespace

class KlawiaturaTest : public QObject {
  Q_OBJECT
 private slots:
  void altFocusesTheMenuBarAndTheArrowsWalkIt() {
    Program p;
    TForm1& w = p.Start();
    QCOMPARE(QApplication::focusWidget(), p.Memo());

    AltAlone(&w);
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    QCOMPARE(Highlighted(w.menuBar()), QStringLiteral("Plik"));
    Keys(&w, {Qt::Key_Right, Qt::Key_Right});
    QCOMPARE(Highlighted(w.menuBar()), QStringLiteral("Edycja"));
    Keys(&w, {Qt::Key_Left});
    QCOMPARE(Highlighted(w.menuBar()), QStringLiteral("Opcje"));
    QVERIFY(!QApplication::activePopupWidget());  // highlighted, not opened
    QCOMPARE(p.Memo()->toPlainText(), QString());
  }

  // ESC leaves the menu bar and gives the focus back; it neither minimises
  // nor ends the program, whatever ESC is set to do.
  void escLeavesTheMenuBarOnly() {
    Program p;
    TForm1& w = p.Start();
    p.Ustawienia().ComboBox_PoESC().SetItemIndex(1);  // "minimalizuj program"
    AltAlone(&w);
    Keys(&w, {Qt::Key_Down});
    QVERIFY(QApplication::activePopupWidget());
    Keys(&w, {Qt::Key_Escape});  // closes the menu
    QVERIFY(!QApplication::activePopupWidget());
    Keys(&w, {Qt::Key_Escape});  // leaves the menu bar
    QTRY_COMPARE(QApplication::focusWidget(), p.Memo());
    QVERIFY(!w.isMinimized());
    Keys(&w, {Qt::Key_Escape});  // ESC in the text does what it is set to do
    QVERIFY(w.isMinimized());
  }

  // Alt held for another key (Alt+F4, Alt+Tab, Alt+letter) is no way into
  // the menu bar; a second Alt leaves it again.
  void altWithAnotherKeyOrTwiceLeavesTheFocus() {
    Program p;
    TForm1& w = p.Start();
    QTest::keyPress(Target(&w), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(Target(&w), Qt::Key_Tab, Qt::AltModifier);
    QTest::keyRelease(Target(&w), Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), p.Memo());
    AltAlone(&w);
    QCOMPARE(QApplication::focusWidget(), w.menuBar());
    AltAlone(&w);
    QCOMPARE(QApplication::focusWidget(), p.Memo());
  }

  // The program's keys work the same with the focus on the menu bar.
  void programKeysKeepTheirMeaningOnTheMenuBar() {
    Program p;
    TForm1& w = p.Start();
    AltAlone(&w);
    Keys(&w, {Qt::Key_F2});
    QCOMPARE(p.Memo()->toPlainText().count('.'), 2);
    QTest::keyClick(Target(&w), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), p.Memo()->toPlainText());
    QTest::keyClick(Target(&w), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.Memo()->toPlainText(), QString());
    QCOMPARE(p.Status(), QStringLiteral("Liczba wygenerowanych zdań: 0"));
  }

  // ESC during a run of F12 stops it, as before Alt was ever pressed.
  void escStillStopsARun() {
    Program p;
    TForm1& w = p.Start();
    AltAlone(&w);
    Keys(&w, {Qt::Key_Escape});
    QCOMPARE(QApplication::focusWidget(), p.Memo());
    QObject::connect(p.Progress(), &QProgressBar::valueChanged, p.Progress(), [&](int value) {
      if (value == 30) QTimer::singleShot(0, [&] { QTest::keyClick(Target(&w), Qt::Key_Escape); });
    });
    Keys(&w, {Qt::Key_F12});
    QCOMPARE(p.Memo()->toPlainText().count('.'), 30);
    QVERIFY(!w.isMinimized());
  }

  // From start to a saved document with an effect applied, without a mouse:
  // F3, then Efekty > Wielkość liter > Wszystkie na WIELKIE, then Plik >
  // Save, a name typed into the dialog, Enter.
  void fromStartToASavedDocumentByKeysAlone() {
    Program p;
    TForm1& w = p.Start();
    Keys(&w, {Qt::Key_F3});
    const QString text = p.Memo()->toPlainText();
    QCOMPARE(text.count('.'), 3);

    AltAlone(&w);
    Keys(&w, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    QCOMPARE(Highlighted(w.menuBar()), QStringLiteral("Efekty"));
    Keys(&w, {Qt::Key_Down});   // opens Efekty on "Wielkość liter"
    Keys(&w, {Qt::Key_Right});  // its submenu, on "Wszystkie na WIELKIE"
    Keys(&w, {Qt::Key_Return});
    QTRY_COMPARE(p.Memo()->toPlainText(), text.toUpper());
    QCOMPARE(QApplication::focusWidget(), p.Memo());

    const QString file = p.Path("zdania.txt");
    bool typed = false;
    klatwomat::testing::WhenModal<QFileDialog>(
        [&](QFileDialog* dialog) {
          // The name box has the focus once the dialog is active.
          auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
          QVERIFY(name);
          QTRY_COMPARE(QApplication::focusWidget(), name);
          QTest::keyClicks(name, file);
          QTest::keyClick(name, Qt::Key_Return);
          typed = true;
        },
        nullptr, true);
    AltAlone(&w);
    Keys(&w, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});  // Plik: Nowy, Save
    QTRY_VERIFY(typed);
    QTRY_COMPARE(fixture::ReadFile(file), text.toUpper().replace("\r\n", "\n").toUtf8());
  }
};

QTEST_MAIN(KlawiaturaTest)
#include "klawiatura_test.moc"
