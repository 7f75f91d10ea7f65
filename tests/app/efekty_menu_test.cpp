// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/efekty_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

// A text area wired as the main window wires it: every change of the text
// except clearing reaches Memo1Change.
class EfektyMenuTest : public QObject {
  Q_OBJECT

  QPlainTextEdit* memo_ = nullptr;
  // Parented to memo_, as efekty_ is, so deleting memo_ in cleanup frees all three.
  QMenu* menu_ = nullptr;
  EfektyMenu* efekty_ = nullptr;
  // Set only while Wyczysc clears the text, so the textChanged handler skips Memo1Change for that
  // one change.
  bool clearing_ = false;

  // A missing item is fatal and stops the whole test program, since every later step would use a
  // null action.
  QAction* Item(const QString& name) {
    auto* item = menu_->findChild<QAction*>(name);
    if (!item) qFatal("no item %s", qPrintable(name));
    return item;
  }
  // Puts the anchor at start and the cursor at start + length. A length of 0 leaves no selection,
  // and the rows with 0 expect the effect to apply to the whole text.
  void Select(int start, int length) {
    QTextCursor cursor = memo_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
  }
  void Wyczysc() {
    clearing_ = true;
    memo_->clear();
    clearing_ = false;
  }
  // No undo is left when the item is disabled and its caption carries no bracketed effect name.
  void ExpectNoUndo() {
    QVERIFY(!efekty_->Cofnij1()->isEnabled());
    QCOMPARE(efekty_->Cofnij1()->text(), QStringLiteral("Cofnij efekt"));
  }

 private slots:
  void init() {
    memo_ = new QPlainTextEdit;
    menu_ = new QMenu(QStringLiteral("Efekty"), memo_);
    efekty_ = new EfektyMenu(memo_, menu_, memo_);
    // Every text change except a clear reaches Memo1Change.
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
      if (!clearing_) efekty_->Memo1Change();
    });
    // Shown and made active so that key clicks reach the text area and focusWidget() is memo_,
    // which otherChangesEndTheUndo checks.
    memo_->show();
    QVERIFY(QTest::qWaitForWindowActive(memo_));
    memo_->setFocus();
  }
  // init and cleanup run around every test function and data row, so each one starts with a fresh
  // text area, menu and EfektyMenu.
  void cleanup() { delete memo_; }

  // As the menu shows them: the pictures are drawn when it is first shown.
  void itemsInOrder() {
    // Shown once and then hidden, so the pictures exist before the walk looks for them.
    menu_->popup(memo_->mapToGlobal(QPoint()));
    QVERIFY(QTest::qWaitForWindowExposed(menu_));
    menu_->hide();
    QStringList shown;
    // Writes one line per item: two spaces of indent per depth, "-" for a separator, the status
    // tip after " | ", and "(no picture)" for a non-separator without an icon. A submenu's lines
    // follow its item.
    std::function<void(QMenu*, int)> walk = [&](QMenu* menu, int depth) {
      for (QAction* item : menu->actions()) {
        QString line = QString(depth * 2, ' ') + (item->isSeparator() ? QStringLiteral("-") : item->text());
        if (!item->statusTip().isEmpty()) line += " | " + item->statusTip();
        if (!item->isSeparator() && item->icon().isNull()) line += " (no picture)";
        shown << line;
        if (item->menu()) walk(item->menu(), depth + 1);
      }
    };
    walk(menu_, 0);
    const QStringList expected{
        QStringLiteral("Wielkość liter"),
        QStringLiteral("  Wszystkie na WIELKIE"),
        QStringLiteral("  Wszystkie na małe"),
        QStringLiteral("  -"),
        QStringLiteral("  Pierwsze litery zdań na WIELKIE"),
        QStringLiteral("FaLa"),
        QStringLiteral("  FaLa | Stosuje na przemian wielką i małą literę"),
        QStringLiteral("  fAlA | Stosuje na przemian małą i wielką literę"),
        QStringLiteral("  LosOWo (no picture)"),
        QStringLiteral("Język blogowy | Stosuje język znany z blogów"),
        QStringLiteral("Usuń polskie litery"),
        QStringLiteral("-"),
        QStringLiteral("Cofnij efekt"),
    };
    QCOMPARE(shown, expected);
    ExpectNoUndo();
    // After the layout check, no action found under the menu may carry a keyboard shortcut.
    for (QAction* item : menu_->findChildren<QAction*>()) QVERIFY(item->shortcut().isEmpty());
  }

  void effectThenUndo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("caption");
    // clang-format off
    QTest::newRow("upper case, nothing selected")             << "ala ma kota"             << 0 << 0  << "Wszystkie_na_wielkie" << "ALA MA KOTA"             << "Wszystkie na WIELKIE";
    // The selection is "ma kota. ala" (start 4, length 12). Its first letter counts as a sentence
    // start, so "ma" is raised, as is the "ala" after ". ", while the text outside the selection
    // is left as it was.
    QTest::newRow("sentence starts count from the selection") << "ala ma kota. ala ma psa" << 4 << 12 << "PierwszeNaWielkie"    << "ala Ma kota. Ala ma psa" << "Pierwsze litery zdań na WIELKIE";
    // The letter after ".\n" stays lower case, while the one after ". " is raised.
    QTest::newRow("a line break is two characters")           << "ala.\nola. ela"          << 0 << 0  << "PierwszeNaWielkie"    << "Ala.\nola. Ela"          << "Pierwsze litery zdań na WIELKIE";
    // fAlA raises odd positions (a0 lower, B1 upper). The "d" comes out upper case only if the
    // line break fills positions 3 and 4, which puts "d" at 5.
    QTest::newRow("wave over a line break")                   << "abc\nde"                 << 0 << 0  << "mDmD"                 << "aBc\nDe"                 << "fAlA";
    QTest::newRow("Polish letters")                           << "Zażółć gęślą jaźń"       << 0 << 0  << "UsunPLlitery"         << "Zazolc gesla jazn"       << "Usuń polskie litery";
    QTest::newRow("lower case of Polish capitals")            << "ŻÓŁW Ął"                 << 0 << 0  << "Wszystkie_na_male"    << "żółw ął"                 << "Wszystkie na małe";
    // Every character an effect does not change comes out as it went in.
    QTest::newRow("no Windows-1250 form kept")                << "ab 😀 ω"                  << 0 << 0  << "Wszystkie_na_wielkie" << "AB 😀 Ω"                  << "Wszystkie na WIELKIE";
    // clang-format on
    const QString mixed = QStringLiteral("Señor 😀 zażółć Привет e\u0301");
    // clang-format off
    QTest::newRow("mixed, upper") << mixed << 0 << 0 << "Wszystkie_na_wielkie" << QStringLiteral("SEÑOR 😀 ZAŻÓŁĆ ПРИВЕТ E\u0301") << "Wszystkie na WIELKIE";
    QTest::newRow("mixed, lower") << mixed << 0 << 0 << "Wszystkie_na_male" << QStringLiteral("señor 😀 zażółć привет e\u0301") << "Wszystkie na małe";
    QTest::newRow("mixed, sentences") << QStringLiteral("ñ. 😀. ж") << 0 << 0 << "PierwszeNaWielkie" << QStringLiteral("Ñ. 😀. Ж") << "Pierwsze litery zdań na WIELKIE";
    // Positions run over spaces and count 😀 as one: S0 upper, e1 lower, ñ2 upper, o3, r4, space 5,
    // 😀 6, space 7, so "z" at 8 is upper and "П" at 15 is lower.
    QTest::newRow("mixed, wave") << mixed << 0 << 0 << "DmDm" << QStringLiteral("SeÑoR 😀 ZaŻóŁć пРиВеТ E\u0301") << "FaLa";
    QTest::newRow("mixed, inverse wave") << mixed << 0 << 0 << "mDmD" << QStringLiteral("sEñOr 😀 zAżÓłĆ ПрИвЕт e\u0301") << "fAlA";
    QTest::newRow("mixed, blog") << mixed << 0 << 0 << "Blog" << QStringLiteral("Señor 😀 zażoołć Привет e\u0301") << "Język blogowy";
    QTest::newRow("mixed, Polish letters") << mixed << 0 << 0 << "UsunPLlitery" << QStringLiteral("Señor 😀 zazolc Привет e\u0301") << "Usuń polskie litery";
    // Positions 6 and 7 are the two UTF-16 units of 😀, so the selection holds only the emoji and
    // nothing changes.
    QTest::newRow("selection inside a mixed text") << mixed << 6 << 2 << "Wszystkie_na_wielkie" << mixed << "Wszystkie na WIELKIE";
    QTest::newRow("outside the selection nothing is read") << "ab 😀" << 0 << 2 << "Wszystkie_na_wielkie" << "AB 😀" << "Wszystkie na WIELKIE";
    QTest::newRow("no change still enables undo") << "ABC" << 0 << 0 << "Wszystkie_na_wielkie" << "ABC" << "Wszystkie na WIELKIE";
    QTest::newRow("empty text") << "" << 0 << 0 << "DmDm" << "" << "FaLa";
    // clang-format on
  }
  void effectThenUndo() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, item);
    QFETCH(QString, after);
    QFETCH(QString, caption);
    memo_->setPlainText(text);
    Select(start, length);
    Item(item)->trigger();
    QCOMPARE(memo_->toPlainText(), after);
    QVERIFY(efekty_->Cofnij1()->isEnabled());
    QCOMPARE(efekty_->Cofnij1()->text(), "Cofnij efekt [" + caption + "]");
    QVERIFY(!efekty_->TrwaEfekt());
    QVERIFY(!memo_->textCursor().hasSelection());
    // The cursor ends just after the replaced part, shifted by any change in length. In the
    // sentence row that is 4 + 12 + 0 = 16; with no selection, the whole text counts as replaced.
    const int replaced = length ? length : text.size();
    QCOMPARE(memo_->textCursor().position(), start + replaced + after.size() - text.size());

    // The text area's own undo does not take the effect back; the menu's does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo_->toPlainText(), after);
    efekty_->Cofnij1()->trigger();
    QCOMPARE(memo_->toPlainText(), text);
    // Undo through the menu also drops the text it kept from before the effect.
    QVERIFY(efekty_->TekstPrzedEfektem().isEmpty());
    ExpectNoUndo();
  }

  void twoEffectsUndoOnlyTheLast() {
    memo_->setPlainText(QStringLiteral("Ala ma kota"));
    Item("Wszystkie_na_wielkie")->trigger();
    Item("mDmD")->trigger();
    // fAlA over "ALA MA KOTA": A0 lower, L1 upper, A2 lower, space 3, M4 lower, A5 upper, space 6,
    // K7 upper, O8 lower, T9 upper, A10 lower.
    QCOMPARE(memo_->toPlainText(), QStringLiteral("aLa mA KoTa"));
    QCOMPARE(efekty_->Cofnij1()->text(), QStringLiteral("Cofnij efekt [fAlA]"));
    efekty_->Cofnij1()->trigger();
    // Undo brings back the state before the last effect only, the upper-case text, and after that
    // no undo is left.
    QCOMPARE(memo_->toPlainText(), QStringLiteral("ALA MA KOTA"));
    ExpectNoUndo();
  }

  void otherChangesEndTheUndo_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("undoLeft");
    // clang-format off
    QTest::newRow("typing")            << "type"   << "ALAx"             << false;
    QTest::newRow("generating")        << "append" << "ALA\nOla ma psa." << false;
    QTest::newRow("cutting")           << "cut"    << ""                 << false;
    // Clearing goes through Wyczysc, which keeps the change from Memo1Change, so the undo
    // survives.
    QTest::newRow("clearing keeps it") << "clear"  << ""                 << true;
    QTest::newRow("copying keeps it")  << "copy"   << "ALA"              << true;
    // clang-format on
  }
  void otherChangesEndTheUndo() {
    QFETCH(QString, change);
    QFETCH(QString, text);
    QFETCH(bool, undoLeft);
    memo_->setPlainText(QStringLiteral("ala"));
    Item("Wszystkie_na_wielkie")->trigger();
    QWidget* focused = QApplication::focusWidget();
    // Focus must still be on the text area, since the key clicks below go to whatever has focus.
    QCOMPARE(focused, memo_);
    if (change == "type") {
      QTest::keyClick(focused, Qt::Key_X);
    } else if (change == "append") {
      memo_->appendPlainText(QStringLiteral("Ola ma psa."));
    } else if (change == "cut") {
      // Ctrl+A then Ctrl+X cuts the whole text, which ends the undo. Ctrl+A then Ctrl+C in the
      // last branch only copies and leaves the text as it was.
      QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(focused, Qt::Key_X, Qt::ControlModifier);
    } else if (change == "clear") {
      Wyczysc();
    } else {
      QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(memo_->toPlainText(), text);
    QCOMPARE(efekty_->Cofnij1()->isEnabled(), undoLeft);
    if (!undoLeft) {
      ExpectNoUndo();
      return;
    }
    QCOMPARE(efekty_->Cofnij1()->text(), QStringLiteral("Cofnij efekt [Wszystkie na WIELKIE]"));
    efekty_->Cofnij1()->trigger();
    // After a clear, the menu's undo brings back the text from before the effect, "ala", not the
    // empty text.
    QCOMPARE(memo_->toPlainText(), QStringLiteral("ala"));
    ExpectNoUndo();
  }
};

QTEST_MAIN(EfektyMenuTest)
#include "efekty_menu_test.moc"
