// SPDX-License-Identifier: GPL-3.0-or-later
// Both option windows as a screen reader meets them: every control that
// takes the focus has a name a user can understand, and each number box is
// one spin control.

#include <QAccessible>
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "settings/qt/opcje_generowania.h"
#include "settings/qt/ustawienia_window.h"
#include "tests/support/accessibility.h"

namespace {

// The window's controls for a reader, depth first.
void Walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& out) {
  // Nodes are visited depth first with the parent before its children, so the window comes first.
  // A null child is skipped.
  if (!node) return;
  out << node;
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), out);
}

QList<QAccessibleInterface*> Controls(QWidget* window) {
  QList<QAccessibleInterface*> all;
  Walk(QAccessible::queryAccessibleInterface(window), all);
  return all;
}

// A linear search by objectName over the whole tree; returns nullptr when no node matches.
QAccessibleInterface* Find(QWidget* window, const char* objectName) {
  for (QAccessibleInterface* node : Controls(window))
    if (node->object() && node->object()->objectName() == QLatin1String(objectName)) return node;
  return nullptr;
}

// Members are built in declaration order, so the folder and both holders exist before sesja is
// constructed from them, and sesja is destroyed before them.
struct Settings {
  QTemporaryDir folder;
  klatwomat::PlainMainWindowSettings form1;
  klatwomat::PlainWindowGeometry okno;
  SesjaUstawien sesja{folder.path(), form1, okno};
};

}  // namespace

class OknaOpcjiDostepnoscTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets a fresh session and fresh windows. Both windows are registered with the session
  // only after both have been built.
  void init() {
    settings_ = std::make_unique<Settings>();
    opcje_ = std::make_unique<TForm_OpcjeGenerowania>(settings_->sesja);
    ustawienia_ = std::make_unique<TForm_Ustawienia>(settings_->sesja, "");
    settings_->sesja.SetOptionWindows(opcje_.get(), ustawienia_.get());
  }
  void cleanup() {
    // The windows go first, so the session they were built with outlives them.
    opcje_.reset();
    ustawienia_.reset();
    settings_.reset();
  }

  void everyFocusableControlIsNamed_data() {
    QTest::addColumn<QString>("window");
    // clang-format off
    QTest::newRow("Opcje generowania zdań") << "opcje";
    QTest::newRow("Ustawienia")             << "ustawienia";
    // clang-format on
  }
  void everyFocusableControlIsNamed() {
    QFETCH(QString, window);
    QDialog* dialog = window == "opcje" ? static_cast<QDialog*>(opcje_.get()) : ustawienia_.get();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    int checked = 0;
    // checked reports how many controls were examined. Requiring more than 10 keeps an empty or
    // broken walk from passing vacuously.
    const auto unnamed = klatwomat::testing::UnnamedControls(dialog, &checked);
    QVERIFY(checked > 10);
    QVERIFY2(unnamed.isEmpty(), qPrintable(klatwomat::testing::Describe(unnamed)));
  }

  void numberBoxesAreOneSpinControlEach_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // clang-format off
    QTest::newRow("Tyle") << "SpinEdit_Tyle" << "Tyle"      << "";
    QTest::newRow("Od")   << "SpinEdit_Od"   << "Losowo od" << "Od";
    QTest::newRow("Do")   << "SpinEdit_Do"   << "Losowo do" << "Do";
    // clang-format on
  }
  void numberBoxesAreOneSpinControlEach() {
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, description);
    opcje_->show();
    // The window is switched to the tab at index 1 before the number boxes are looked up.
    opcje_->findChild<QTabWidget*>()->setCurrentIndex(1);
    QAccessibleInterface* spin = Find(opcje_.get(), box.toLatin1().constData());
    QVERIFY(spin);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->text(QAccessible::Name), name);
    QCOMPARE(spin->text(QAccessible::Description), description);
    // No children means the reader sees one control rather than a field plus separate arrow
    // buttons.
    QCOMPARE(spin->childCount(), 0);
    // The values are set after the interface is fetched, so it must report them live. The nested
    // conditional below picks 7, 1 or 3 to match the box.
    opcje_->SpinEdit_Od().SetValue(1);
    opcje_->SpinEdit_Do().SetValue(3);
    opcje_->SpinEdit_Tyle().SetValue(7);
    const int value = box == "SpinEdit_Tyle" ? 7 : box == "SpinEdit_Od" ? 1 : 3;
    QCOMPARE(spin->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(spin->text(QAccessible::Value), QString::number(value));

    // The field that takes the focus for the box is the same control to the
    // reader.
    QAccessibleInterface* focused =
        QAccessible::queryAccessibleInterface(opcje_->findChild<SpinEditBox*>(box)->editor());
    // The focused field must report the SpinBox role and the box's name, so a reader announces the
    // same control.
    QVERIFY(focused);
    QCOMPARE(focused->role(), QAccessible::SpinBox);
    QCOMPARE(focused->text(QAccessible::Name), name);
  }

  void theEmoticonListIsNamedAndTellsItsKeys() {
    opcje_->show();
    QAccessibleInterface* list = Find(opcje_.get(), "ListBox_Emotki");
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Losuj z tych emotek"));
    // The description must mention the Insert key, which is how the list's keys are told to the
    // user.
    QVERIFY(list->text(QAccessible::Description).contains(QStringLiteral("Insert")));
  }

  void labelsNameTheirControls() {
    ustawienia_->show();
    QAccessibleInterface* poEsc = Find(ustawienia_.get(), "ComboBox_PoESC");
    QVERIFY(poEsc);
    // On Linux a drop-down list's name is its chosen item; its label is given
    // as the control that labels it.
    const auto labels = poEsc->relations(QAccessible::Label);
    // relations returns (interface, relation) pairs. Any label whose name matches the visible
    // caption is accepted.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const auto& relation) {
      return relation.first->text(QAccessible::Name) == QStringLiteral("Po wciśnięciu ESC:");
    }));
    // Both buttons are named by their visible text.
    QCOMPARE(Find(ustawienia_.get(), "Button_TestDzieku")->text(QAccessible::Name), QStringLiteral("Graj"));
    QCOMPARE(Find(ustawienia_.get(), "Button_WybierzDzwiek")->text(QAccessible::Name), QStringLiteral("Wybierz plik"));
  }

 private:
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<TForm_OpcjeGenerowania> opcje_;
  std::unique_ptr<TForm_Ustawienia> ustawienia_;
};

QTEST_MAIN(OknaOpcjiDostepnoscTest)
#include "okna_opcji_dostepnosc_test.moc"
