// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on the text as a whole: copy, clear, new, save, save as.

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>

#include "tests/app/mainwindow_fixture.h"
#include "tests/support/small_tmpfs.h"

using fixture::Program;
using fixture::ReadFile;

namespace {

// Answers save dialogs with `path` (empty: cancels them) and the kind of
// file `kind` (empty: as offered), confirms overwriting, and closes any other
// message box.
fixture::ModalWatcher* AnswerSaveDialog(const QString& path, const QString& kind = QString()) {
  return new fixture::ModalWatcher([path, kind](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) return yes->click();
      return fixture::CloseModal(box);
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    if (path.isEmpty()) return fixture::CloseModal(dialog);
    if (!kind.isEmpty()) dialog->selectNameFilter(kind);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
}

}  // namespace

class MainWindowTextTest : public QObject {
  Q_OBJECT
 private slots:
  void ctrlKCopiesSelectionOrWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("selection")    << "Ala ma kota.\nI psa." << 4 << 14 << "ma kota.\nI";
    QTest::newRow("no selection") << "Ala ma kota.\nI psa." << 3 << 3  << "Ala ma kota.\nI psa.";
    QTest::newRow("empty text")   << ""                     << 0 << 0  << "";
    // clang-format on
  }
  void ctrlKCopiesSelectionOrWholeText() {
    QFETCH(QString, text);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, expected);
    Program p;
    p.Start();
    p.Memo()->setPlainText(text);
    QTextCursor cursor = p.Memo()->textCursor();
    cursor.setPosition(selectFrom);
    cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
    p.Memo()->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText("przedtem");

    p.Key(Qt::Key_K, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(p.Memo()->toPlainText(), text);  // not "delete to end of line"
  }

  // Clearing is no change of the text for the effects' undo; generated text is.
  void ctrlDeleteClearsTextAndCounterWithoutChange() {
    Program p;
    TForm1& w = p.Start();
    p.Key(Qt::Key_F2);
    QSignalSpy changes(&w, &TForm1::Memo1Change);

    p.Key(Qt::Key_Delete, Qt::ControlModifier);

    QCOMPARE(p.Memo()->toPlainText(), QString());
    QCOMPARE(p.Status(), QStringLiteral("Liczba wygenerowanych zdań: 0"));
    QCOMPARE(changes.count(), 0);
    QTest::keyClicks(p.Memo(), "a");
    QCOMPARE(changes.count(), 1);
  }

  // Letters are drawn without shaping while the text needs none (a long
  // paragraph lays out faster); a character that wants shaping switches it on
  // until the text is emptied or replaced. The chosen font stays as it is.
  void textAreaShapesOnlyWhatNeedsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shaped");
    // clang-format off
    QTest::newRow("Polish and punctuation") << QString::fromUtf8("„Zażółć gęślą jaźń” – 5 € … ™") << false;
    QTest::newRow("a combining ogonek")     << QString::fromUtf8("e\u0328")                       << true;
    QTest::newRow("joined emoji")           << QString::fromUtf8("\U0001F468\u200D\U0001F469")    << true;
    QTest::newRow("Arabic")                 << QString::fromUtf8("مرحبا")                         << true;
    // clang-format on
  }
  void textAreaShapesOnlyWhatNeedsIt() {
    QFETCH(QString, typed);
    QFETCH(bool, shaped);
    Program p;
    p.Start();
    const QFont chosen = p.Memo()->font();
    auto shaping = [&] {
      QCoreApplication::processEvents();
      return !(p.Memo()->font().styleStrategy() & QFont::PreferNoShaping);
    };
    p.Key(Qt::Key_F3);
    QVERIFY(!shaping());

    p.Memo()->moveCursor(QTextCursor::End);
    p.Memo()->insertPlainText(typed);
    QCOMPARE(shaping(), shaped);
    QCOMPARE(p.Memo()->font().family(), chosen.family());
    QCOMPARE(p.Memo()->font().pointSizeF(), chosen.pointSizeF());
    p.Key(Qt::Key_F3);
    QCOMPARE(shaping(), shaped);

    p.Key(Qt::Key_Delete, Qt::ControlModifier);
    QVERIFY(!shaping());
    p.Memo()->setPlainText(typed);
    QCOMPARE(shaping(), shaped);
    p.Memo()->setPlainText("Ala ma kota.");
    QVERIFY(!shaping());
  }

  // "Tekst UTF-8", the default, holds the text in UTF-8 with LF line breaks,
  // as Linux editors expect; "Tekst Windows-1250" its Windows-1250 bytes with
  // CR LF. Neither adds anything.
  void saveWritesTheChosenKind_data() {
    QTest::addColumn<QString>("kind");  // the dialog's filter; empty: left as offered
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("empty text, empty file")                    << ""                           << ""                                        << QByteArray();
    QTest::newRow("default: UTF-8, no final line break added") << ""                           << "Zdanie."                                 << QByteArray("Zdanie.");
    QTest::newRow("default: UTF-8, Polish letters, LF")        << ""                           << "zażółć\ngęślą\n"                         << QByteArray("zażółć\ngęślą\n");
    QTest::newRow("UTF-8 keeps what Windows-1250 lacks")       << "Tekst UTF-8 (*.txt)"        << QString::fromUtf8("A\u0100B\U0001F600\n") << QByteArray("A\u0100B\U0001F600\n");
    QTest::newRow("Windows-1250, CR LF")                       << "Tekst Windows-1250 (*.txt)" << "zażółć\ngęślą\n"                         << QByteArray("za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9\r\n");
    // clang-format on
  }
  void saveWritesTheChosenKind() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    Program p;
    TForm1& w = p.Start();
    p.Memo()->setPlainText(text);
    const QString file = p.Path("tekst.txt");
    std::unique_ptr<fixture::ModalWatcher> dialog(AnswerSaveDialog(file, kind));

    w.Zapisz1Click();

    QCOMPARE(dialog->seen, 1);
    QCOMPARE(ReadFile(file), bytes);
  }

  // Windows-1250 cannot carry every character: the save is refused with a
  // message that names them, the old file stays, and nothing becomes "?".
  void windows1250RefusesWhatItCannotCarry() {
    Program p;
    TForm1& w = p.Start();
    const QString file = p.Path("tekst.txt");
    fixture::WriteFile(file, "stary");
    p.Memo()->setPlainText(QString::fromUtf8("Señor → 😀"));
    std::unique_ptr<fixture::ModalWatcher> modals(AnswerSaveDialog(file, "Tekst Windows-1250 (*.txt)"));

    w.Zapiszjako1Click();

    QVERIFY(!modals->texts.isEmpty());  // after the question whether to replace the file
    QCOMPARE(modals->texts.last(),
             (QStringLiteral("Nie zapisano pliku „%1”: tekst zawiera znaki, których nie ma w kodowaniu "
                             "Windows-1250 („ñ”, „→”, „😀”).\nZapisz go jako „Tekst UTF-8” "
                             "(Plik > Zapisz jako ...).")
                  .arg(file)));
    QCOMPARE(ReadFile(file), QByteArray("stary"));
    QCOMPARE(p.Memo()->toPlainText(), QString::fromUtf8("Señor → 😀"));
  }

  // The kind chosen is offered first next time, also after a restart: it is
  // kept in the settings file.
  void theChosenKindIsRemembered() {
    Program p;
    p.Start();
    p.Memo()->setPlainText("tekst");
    std::unique_ptr<fixture::ModalWatcher> dialog(AnswerSaveDialog(p.Path("a.txt"), "Tekst Windows-1250 (*.txt)"));
    p.Action("Zapiszjako1")->trigger();
    dialog.reset();
    QVERIFY(p.window->close());
    QVERIFY(ReadFile(p.Path("Ustawienia.ini")).contains("[Zapis]\r\nkodowanie=Windows-1250\r\n"));

    p.window.reset();
    p.Start();
    p.Memo()->setPlainText("tekst");
    QString offered;
    fixture::ModalWatcher look([&offered](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        offered = dialog->selectedNameFilter();
        QCOMPARE(dialog->nameFilters(), (QStringList{"Tekst UTF-8 (*.txt)", "Tekst Windows-1250 (*.txt)"}));
      }
      fixture::CloseModal(modal);
    });
    p.Action("Zapiszjako1")->trigger();
    QCOMPARE(offered, QStringLiteral("Tekst Windows-1250 (*.txt)"));
  }

  void saveAfterSaveAsAndClearGoesToTheSameFile() {
    Program p;
    TForm1& w = p.Start();
    const QString file = p.Path("a.txt");
    p.Memo()->setPlainText("pierwszy");
    std::unique_ptr<fixture::ModalWatcher> dialog(AnswerSaveDialog(file));
    w.Zapiszjako1Click();
    QCOMPARE(dialog->seen, 1);
    dialog.reset();

    w.Wyczysc();
    QTest::keyClicks(p.Memo(), "drugi");
    fixture::ModalWatcher none(fixture::CloseModal);
    w.Zapisz1Click();

    QCOMPARE(none.seen, 0);
    QCOMPARE(ReadFile(file), QByteArray("drugi"));
  }

  void newForgetsTheFileName() {
    Program p;
    TForm1& w = p.Start();
    const QString file = p.Path("a.txt");
    p.Memo()->setPlainText("pierwszy");
    std::unique_ptr<fixture::ModalWatcher> dialog(AnswerSaveDialog(file));
    w.Zapisz1Click();
    dialog.reset();

    w.Nowy1Click();
    QTest::keyClicks(p.Memo(), "drugi");
    std::unique_ptr<fixture::ModalWatcher> cancel(AnswerSaveDialog(QString()));
    w.Zapisz1Click();

    QCOMPARE(cancel->seen, 1);
    QCOMPARE(ReadFile(file), QByteArray("pierwszy"));
  }

  // The save dialog offers the current file name; after New there is none,
  // so it starts empty. Clearing keeps the name.
  void saveDialogOffersTheCurrentName_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("offered");
    // clang-format off
    QTest::newRow("Nowy, then Zapisz")         << "Nowy1"  << "Zapisz1"     << "";
    QTest::newRow("Nowy, then Zapisz jako")    << "Nowy1"  << "Zapiszjako1" << "";
    QTest::newRow("Wyczyść, then Zapisz jako") << "Wyczy1" << "Zapiszjako1" << "test1.txt";
    // clang-format on
  }
  void saveDialogOffersTheCurrentName() {
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QString, offered);
    Program p;
    p.Start();
    p.Memo()->setPlainText("pierwszy");
    std::unique_ptr<fixture::ModalWatcher> dialog(AnswerSaveDialog(p.Path("test1.txt")));
    p.Action("Zapiszjako1")->trigger();
    QCOMPARE(dialog->seen, 1);
    dialog.reset();

    p.Action(first.toLatin1())->trigger();
    QString shown = QStringLiteral("<no dialog>");
    fixture::ModalWatcher look([&shown](QWidget* modal) {
      if (auto* name = modal->findChild<QLineEdit*>("fileNameEdit")) shown = name->text();
      fixture::CloseModal(modal);
    });
    p.Action(then.toLatin1())->trigger();

    QCOMPARE(look.seen, 1);
    QCOMPARE(shown, offered);
  }

  // Replacing a file with a 250-character name fails: the temporary file
  // beside it would need a longer name than the file system allows.
  void failedSaveKeepsTheOldFile() {
    Program p;
    TForm1& w = p.Start();
    const QString file = p.Path(QString(246, 'x') + ".txt");
    p.Memo()->setPlainText("nowa");
    std::unique_ptr<fixture::ModalWatcher> modals(AnswerSaveDialog(file));
    w.Zapiszjako1Click();
    fixture::WriteFile(file, "stara tre\xB6\xE6");
    const int before = modals->seen;

    w.Zapisz1Click();

    QCOMPARE(modals->seen, before + 1);
    QCOMPARE(modals->texts.last(), QStringLiteral("Nie można zapisać pliku „%1”: za długa nazwa pliku.").arg(file));
    QCOMPARE(ReadFile(file), QByteArray("stara tre\xB6\xE6"));
    QCOMPARE(p.Memo()->toPlainText(), QStringLiteral("nowa"));
  }

  // A save that the disk cannot take leaves the old document whole, leaves no
  // temporary file, and says why in Polish.
  void failedSaveOnTheDiskSaysWhy_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("full disk")      << false << "brak miejsca na dysku";
    QTest::newRow("read-only disk") << true  << "system plików tylko do odczytu";
    // clang-format on
  }
  void failedSaveOnTheDiskSaysWhy() {
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    klatwomat::testing::SmallTmpfs disk;
    if (!disk.Mounted()) QSKIP("cannot mount a tmpfs here");
    const QString file = QString::fromStdString((disk.Folder() / "dokument.txt").string());
    fixture::WriteFile(file, "stary dokument\r\n");
    if (readOnly)
      QVERIFY(disk.MakeReadOnly());
    else
      disk.LeaveFree(8192);
    Program p;
    TForm1& w = p.Start();
    p.Memo()->setPlainText(QString(10 * 1024, 'n'));
    std::unique_ptr<fixture::ModalWatcher> modals(AnswerSaveDialog(file));

    w.Zapiszjako1Click();

    QVERIFY(!modals->texts.isEmpty());
    QCOMPARE(modals->texts.last(), QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(file, reason));
    QCOMPARE(ReadFile(file), QByteArray("stary dokument\r\n"));
    QStringList names = QDir(QString::fromStdString(disk.Folder().string())).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(".filler");
    QCOMPARE(names, QStringList{"dokument.txt"});
  }

  void saveKeepsThePermissions() {
    Program p;
    TForm1& w = p.Start();
    const QString file = p.Path("a.txt");
    fixture::WriteFile(file, "stary");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QFileDevice::Permissions mode = QFile::permissions(file);
    p.Memo()->setPlainText("nowy");
    std::unique_ptr<fixture::ModalWatcher> dialog(AnswerSaveDialog(file));
    w.Zapiszjako1Click();
    QCOMPARE(ReadFile(file), QByteArray("nowy"));
    QCOMPARE(QFile::permissions(file), mode);
  }
};

QTEST_MAIN(MainWindowTextTest)
#include "mainwindow_text_test.moc"
