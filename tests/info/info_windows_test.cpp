// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "common/version.h"
#include "info/creditsy_window.h"
#include "info/historia_window.h"
#include "info/info_window.h"

namespace {

// Compares as the credits list is sorted: letter case ignored, Polish
// letters as their base letters.
QString SortKey(QString name) {
  // The two strings pair up by position, so they must stay the same length: each letter of the
  // first becomes the letter at the same index of the second. For example, "Żółw" becomes "Zolw"
  // and then "zolw". Both ź and ż fold to z.
  const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const QString base = QStringLiteral("acelnoszzACELNOSZZ");
  for (int i = 0; i < polish.size(); ++i) name.replace(polish[i], base[i]);
  return name.toLower();
}

// A failed QVERIFY here records the failure and returns from this helper only. The calling test
// then goes on with a window that may not be active.
void ShowActive(QWidget* window) {
  window->show();
  QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

class InfoWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void escClosesEachWindow_data();
  void escClosesEachWindow();
  void zamknijClosesAndTakesNoFocus();
  void creditsListNinetySortedNames();
  void secondShowingDoesNotRefill();
  void aboutShowsVersionDateAndAuthor();
  void historyHasFourteenVersionsNewestFirst();
};

// Each row names the dialog to build and the objectName of the child to focus. Escape is then
// checked from inside list, line-edit and multi-line widgets that see the key first, not only from
// the dialog itself.
void InfoWindowsTest::escClosesEachWindow_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("focus");
  // clang-format off
  QTest::newRow("about, in its notice")         << "info"     << "Memo1";
  QTest::newRow("credits, in the list")         << "creditsy" << "ListBox1";
  QTest::newRow("credits, in the author field") << "creditsy" << "Edit_Autor";
  QTest::newRow("history, in its text")         << "historia" << "Memo1";
  // clang-format on
}

void InfoWindowsTest::escClosesEachWindow() {
  QFETCH(QString, window);
  QFETCH(QString, focus);
  std::unique_ptr<QDialog> dialog;
  // The row's string picks the dialog type; the three ifs are exclusive because the strings
  // differ.
  if (window == "info") dialog = std::make_unique<TForm_Info>();
  if (window == "creditsy") dialog = std::make_unique<TForm_Creditsy>();
  if (window == "historia") dialog = std::make_unique<TForm_Historia>();
  ShowActive(dialog.get());
  // findChild matches by objectName. The QCOMPARE after it confirms that focus really landed on
  // that child before Escape is sent.
  dialog->findChild<QWidget*>(focus)->setFocus();
  QCOMPARE(QApplication::focusWidget()->objectName(), focus);
  // The key goes to the focused child, so it takes the normal path a user's keypress would.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!dialog->isVisible());
}

void InfoWindowsTest::zamknijClosesAndTakesNoFocus() {
  TForm_Historia window;
  ShowActive(&window);
  auto* zamknij = window.findChild<QAbstractButton*>("SpeedButton1");
  QCOMPARE(zamknij->text(), QString("Zamknij"));
  // NoFocus means clicking the button does not take keyboard focus away from the text.
  QCOMPARE(zamknij->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(zamknij, Qt::LeftButton);
  QVERIFY(!window.isVisible());
}

void InfoWindowsTest::creditsListNinetySortedNames() {
  TForm_Creditsy window;
  auto* list = window.findChild<QListWidget*>("ListBox1");
  // The label's count of 90 must match the list's actual item count.
  QCOMPARE(list->count(), 90);
  QCOMPARE(window.findChild<QLabel*>("Label_Haselkarze")->text(), QString("Zarzucili hasełkami (90 osób):"));
  // Keys are compared with strict <, so the check also fails on two names with equal keys. The
  // failure message names the offending pair.
  for (int i = 1; i < list->count(); ++i)
    QVERIFY2(SortKey(list->item(i - 1)->text()) < SortKey(list->item(i)->text()),
             qPrintable(list->item(i - 1)->text() + " / " + list->item(i)->text()));
  QCOMPARE(window.findChild<QLineEdit*>("Edit_Autor")->text(), QString("Borsuk Zrzęda"));
  QVERIFY(window.findChild<QLineEdit*>("Edit_Autor")->isReadOnly());
}

// The window is shown and closed twice. The count must still be 90, so showing again must not add
// the names a second time.
void InfoWindowsTest::secondShowingDoesNotRefill() {
  TForm_Creditsy window;
  for (int showing = 0; showing < 2; ++showing) {
    ShowActive(&window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  QCOMPARE(window.findChild<QListWidget*>("ListBox1")->count(), 90);
}

void InfoWindowsTest::aboutShowsVersionDateAndAuthor() {
  TForm_Info window;
  // The window is only constructed, never shown, so these checks cover what the constructor sets
  // up.
  QCOMPARE(window.windowTitle(), QString("Klatwomat - Info o programie"));
  QCOMPARE(window.findChild<QLabel*>("Wersja")->text(), QString(klatwomat::WersjaProgramu));
  QCOMPARE(window.findChild<QLabel*>("Data")->text(), QString("4 maja 2005"));
  QCOMPARE(window.findChild<QLabel*>("Autor")->text(), QString("Borsuk Zrzęda"));
  // lineCount counts the document's text blocks, that is, lines separated by line breaks.
  QCOMPARE(window.findChild<QPlainTextEdit*>("Memo1")->document()->lineCount(), 7);
  QCOMPARE(window.size(), QSize(314, 284));
}

void InfoWindowsTest::historyHasFourteenVersionsNewestFirst() {
  TForm_Historia window;
  // Versions are separated by one blank line. For example, "1.4 x\n   - a\n\n1.3 y" splits into
  // two blocks.
  const QStringList blocks = window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split("\n\n");
  QCOMPARE(blocks.size(), 14);
  QStringList versions;
  for (const QString& block : blocks) {
    const QStringList lines = block.split('\n');
    // section(' ', 0, 0) keeps the text before the first space, so "1.4 x" gives "1.4".
    versions << lines.first().section(' ', 0, 0);
    // Every line after a block's heading must be an item indented as three spaces, a dash and a
    // space.
    for (int i = 1; i < lines.size(); ++i) QVERIFY2(lines[i].startsWith("   - "), qPrintable(lines[i]));
  }
  QCOMPARE(versions, (QStringList{"1.4", "1.3", "1.2", "1.1", "1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3",
                                  "0.2", "0.1"}));
}

// QTEST_MAIN creates the QApplication and runs the private slots in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(InfoWindowsTest)
#include "info_windows_test.moc"
