// SPDX-License-Identifier: GPL-3.0-or-later
// Every box the program shows speaks Polish: its buttons and labels, ours
// and Qt's (with Qt's Polish translation loaded as at start-up).

#include <QAbstractButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolButton>

#include "qt/aplikacja.h"
#include "tests/app/mainwindow_fixture.h"

using fixture::Program;

namespace {

// What Qt's own boxes say when nobody translates them.
const QStringList kAngielskie = {"Cancel",
                                 "Open",
                                 "Save",
                                 "Apply",
                                 "Close",
                                 "Yes",
                                 "No",
                                 "Abort",
                                 "Retry",
                                 "Ignore",
                                 "Discard",
                                 "Reset",
                                 "Help",
                                 "Restore Defaults",
                                 "Choose",
                                 "Look in:",
                                 "File name:",
                                 "Files of type:",
                                 "Basic colors",
                                 "Custom colors",
                                 "Pick Screen Color",
                                 "Add to Custom Colors",
                                 "Hue:",
                                 "Sat:",
                                 "Val:",
                                 "Red:",
                                 "Green:",
                                 "Blue:",
                                 "Alpha channel:",
                                 "Show Details...",
                                 "Hide Details..."};

// Collects the text of every visible button and label in the box, with each '&' removed, so that a
// mnemonic such as "&Anuluj" is checked as "Anuluj". Widgets that are hidden or have empty text
// are skipped, so parts of the box that are not on show are never checked.
QStringList Texts(QWidget* box) {
  QStringList texts;
  for (auto* button : box->findChildren<QAbstractButton*>())
    if (button->isVisible() && !button->text().isEmpty()) texts << button->text().remove('&');
  for (auto* label : box->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty()) texts << label->text().remove('&');
  return texts;
}

}  // namespace

class PolskieOknaTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before every row; if the translation fails to load, the whole test stops here, since
  // later rows could not tell Qt's untranslated boxes from the program's own.
  void initTestCase() { QVERIFY2(LoadPolskieTeksty(*qApp), "Qt's Polish translation"); }

  // Each row names either a main-window QAction or a button in one of the two dialogs, together
  // with the text of a button the box it opens must show.
  void everyBoxSpeaksPolish_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("button");  // a button the box must have
    // clang-format off
    QTest::newRow("first name")        << "Imie"                 << "Anuluj";
    QTest::newRow("new emoticon")      << "Button_NowaEmotka"    << "Anuluj";
    QTest::newRow("edited emoticon")   << "Button_EdycjaEmotki"  << "Anuluj";
    QTest::newRow("save as")           << "Zapiszjako1"          << "Anuluj";
    QTest::newRow("sound file")        << "Button_WybierzDzwiek" << "Anuluj";
    QTest::newRow("background colour") << "Button_ZmienTlo"      << "Anuluj";
    QTest::newRow("font")              << "ButtonZmienCzcionke"  << "Anuluj";
    // This row alone expects "OK", and the program is started for it without word lists.
    QTest::newRow("error")             << "zd1"                  << "OK";
    // clang-format on
  }
  void everyBoxSpeaksPolish() {
    QFETCH(QString, how);
    QFETCH(QString, button);
    // withWordLists is false only for the "zd1" row.
    Program p(/*withWordLists=*/how != "zd1");
    TForm1& w = p.Start();
    QStringList texts;
    // The texts are taken before the box is closed: once it closes, its widgets are hidden, and
    // Texts() would return nothing.
    fixture::ModalWatcher watcher([&](QWidget* box) {
      texts = Texts(box);
      fixture::CloseModal(box);
    });

    // A null action means `how` names a button rather than an action, so the else branch looks for
    // it in the dialogs.
    if (QAction* action = p.Action(how.toLatin1().constData())) {
      action->trigger();
    } else {
      QDialog* window = &p.Opcje();
      // Opcje is searched first, and Ustawienia only when Opcje has no button of that name.
      if (!window->findChild<QAbstractButton*>(how)) window = &p.Ustawienia();
      window->show();
      QVERIFY(QTest::qWaitForWindowActive(window));
      // Row 0 of the first QListWidget found in Opcje is selected before the edit button is
      // clicked.
      if (how == "Button_EdycjaEmotki") p.Opcje().findChild<QListWidget*>()->setCurrentRow(0);
      window->findChild<QAbstractButton*>(how)->click();
      window->hide();
    }

    // Exactly one modal box must have appeared, whichever way it was opened.
    QCOMPARE(watcher.seen, 1);
    QVERIFY2(texts.contains(button), qPrintable(texts.join(" | ")));
    // Each text is compared as a whole and case-insensitively with each English string, so
    // "CANCEL" fails while "Anuluj" passes. An English word inside a longer text is not caught.
    for (const QString& text : texts)
      for (const QString& english : kAngielskie)
        QVERIFY2(text.compare(english, Qt::CaseInsensitive) != 0, qPrintable(text));
    // Start() is called for its effect; the reference it returns is not used.
    Q_UNUSED(w);
  }
};

QTEST_MAIN(PolskieOknaTest)
#include "polskie_okna_test.moc"
