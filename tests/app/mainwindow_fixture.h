// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program folder of its own for each main-window test: tiny word lists
// under Texty, and the window built on it, shown and activated.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/akcje.h"
#include "app/mainwindow.h"
#include "settings/qt/opcje_generowania.h"
#include "settings/qt/ustawienia_window.h"
#include "tests/support/modal.h"
#include "tests/support/qt_files.h"

namespace fixture {

using klatwomat::testing::ReadFile;
using klatwomat::testing::WriteFile;

// Five entries per list, each naming its list, so that a sentence always
// finds an entry the text does not hold yet.
inline void WriteWordLists(const QString& folder) {
  const char* neutral[] = {"Cale_zdania", "Czasownik_rozkazujacy",
                           "Grozby",      "Masz",
                           "Pytania",     "Reczownik_dopelniacz",
                           "Skad",        "Wygladasz",
                           "Zrobie_ci",   "Zycze_ci"};
  const char* male[] = {"Imieslow", "Przymiotnik_mianownik", "Przymiotnik_narzednik", "Reczownik_czym",
                        "Rzeczownik_wolacz"};
  auto list = [](const char* name) {
    QByteArray bytes;
    for (int i = 1; i <= 5; ++i) bytes += QByteArray(name).toLower() + QByteArray::number(i) + "\r\n";
    return bytes;
  };
  for (const char* name : neutral) WriteFile(folder + "/Texty/Neutrealne/" + name + ".txt", list(name));
  for (const char* name : male) WriteFile(folder + "/Texty/Meskie/" + name + ".txt", list(name));
}

// A main window on its own program folder.
template <typename Window = TForm1>
struct Program {
  explicit Program(bool withWordLists = true) {
    if (withWordLists) WriteWordLists(dir.path());
  }
  // Builds, shows and activates the window (the settings are loaded then).
  Window& Start() {
    window = std::make_unique<Window>(dir.path());
    window->show();
    window->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    // No exclamation marks or emoticons: every sentence ends in one full stop.
    Opcje().TrackBar_JakCzesto_Wykrzykniki().SetPosition(0);
    Opcje().TrackBar_JakCzesto_Emotki().SetPosition(0);
    Memo()->setFocus();
    QCoreApplication::processEvents();
    return *window;
  }
  QString Path(const QString& name) const { return dir.path() + "/" + name; }

  QPlainTextEdit* Memo() { return window->Memo1(); }
  QProgressBar* Progress() { return window->template findChild<QProgressBar*>("ProgressBar_Postep"); }
  QString Status() { return window->template findChild<QLabel*>("Panel0")->text(); }
  TForm_Ustawienia& Ustawienia() { return *window->template findChild<TForm_Ustawienia*>("Form_Ustawienia"); }
  TForm_OpcjeGenerowania& Opcje() {
    return *window->template findChild<TForm_OpcjeGenerowania*>("Form_OpcjeGenerowania");
  }
  QAction* Action(const char* name) { return window->template findChild<QAction*>(name); }
  // Keys go where a keyboard sends them: to the widget with the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.get(), key, modifiers);
  }

  QTemporaryDir dir;
  std::unique_ptr<Window> window;
};

using klatwomat::testing::CloseModal;
using klatwomat::testing::ModalWatcher;

}  // namespace fixture
