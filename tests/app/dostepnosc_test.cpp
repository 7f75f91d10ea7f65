// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the main window and of the windows it opens has a name a
// screen reader can say, read through the same interfaces AT-SPI reads.

#include <QMenu>

#include "info/creditsy_window.h"
#include "info/historia_window.h"
#include "info/info_window.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/accessibility.h"

using fixture::Program;
using klatwomat::testing::Describe;
using klatwomat::testing::UnnamedControls;

class DostepnoscTest : public QObject {
  Q_OBJECT
 private slots:
  void everyControlNamed_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("popup menu of Generuj zdanie") << "PopupMenu1";
    QTest::newRow("about") << "Form_Info";
    QTest::newRow("credits") << "Form_Creditsy";
    QTest::newRow("version history") << "Form_Historia";
  }

  void everyControlNamed() {
    QFETCH(QString, window);
    Program program;
    TForm1& form1 = program.Start();
    QWidget* walked = window == "Form1" ? &form1 : form1.findChild<QWidget*>(window);
    // The info windows are built when a command first shows them.
    if (!walked && window == "Form_Info") walked = new TForm_Info(&form1);
    if (!walked && window == "Form_Creditsy") walked = new TForm_Creditsy(&form1);
    if (!walked && window == "Form_Historia") walked = new TForm_Historia(&form1);
    QVERIFY(walked);
    // Shown as a command shows it, so that its contents are filled in.
    if (walked != &form1 && !qobject_cast<QMenu*>(walked)) walked->show();
    int checked = 0;
    const auto unnamed = UnnamedControls(walked, &checked);
    QVERIFY2(unnamed.isEmpty(), qPrintable("\n" + Describe(unnamed)));
    QVERIFY2(checked > 0, "the walk found no control at all");
    qInfo("%d controls that need a name, all named", checked);
    if (walked != &form1) walked->hide();
  }

  // What a reader says for the parts a sighted user reads at a glance.
  void mainWindowPartsSayWhatTheyAre_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::newRow("text area") << "Memo1"
                               << "Tekst";
    QTest::newRow("toolbar") << "ToolBar1"
                             << "Pasek narzędzi";
    QTest::newRow("status bar") << "StatusBar1"
                                << "Pasek stanu";
    QTest::newRow("sentence count") << "Panel0"
                                    << "Liczba wygenerowanych zdań: 0";
    QTest::newRow("progress") << "ProgressBar_Postep"
                              << "Postęp generowania";
  }

  void mainWindowPartsSayWhatTheyAre() {
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    Program program;
    TForm1& form1 = program.Start();
    auto* widget = form1.findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), name);
  }

  // A toolbar button's hint is its description, as it is the status bar's.
  void toolbarButtonsDescribedByTheirHints() {
    Program program;
    TForm1& form1 = program.Start();
    auto* kopiuj = form1.findChild<QWidget*>("Button_Kopiuj");
    QVERIFY(kopiuj);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(kopiuj);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Kopiuj do schowka cały lub zaznaczony tekst"));
  }
};

QTEST_MAIN(DostepnoscTest)
#include "dostepnosc_test.moc"
