// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dostepnosc.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

template <class T>
void NameControl(QMainWindow& okno, const char* objectName, const QString& name, const QString& description = {}) {
  if (auto* widget = okno.findChild<T*>(QLatin1String(objectName))) {
    widget->setAccessibleName(name);
    if (!description.isEmpty()) widget->setAccessibleDescription(description);
  }
}

}  // namespace

void NameControlsForReader(QMainWindow& okno) {
  okno.menuBar()->setAccessibleName(QStringLiteral("Menu"));
  NameControl<QPlainTextEdit>(okno, "Memo1", QStringLiteral("Tekst"),
                              QStringLiteral("Wygenerowane zdania; można je dowolnie zmieniać"));
  NameControl<QStatusBar>(okno, "StatusBar1", QStringLiteral("Pasek stanu"));
  // Panel0 is a label: a reader says its text, the count as it stands.
  NameControl<QProgressBar>(okno, "ProgressBar_Postep", QStringLiteral("Postęp generowania"));

  for (auto* toolBar : okno.findChildren<QToolBar*>()) {
    // Qt names a toolbar by its title.
    toolBar->setWindowTitle(QStringLiteral("Pasek narzędzi"));
    toolBar->setAccessibleName(toolBar->windowTitle());
    for (auto* button : toolBar->findChildren<QToolButton*>()) {
      if (QAction* action = button->defaultAction()) {
        button->setAccessibleName(action->text());
        button->setAccessibleDescription(action->statusTip());
      } else {
        // The button that shows the buttons a narrow window has no room for.
        button->setAccessibleName(QStringLiteral("Więcej przycisków"));
      }
    }
  }
}
