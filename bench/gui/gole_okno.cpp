// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window to measure the program's start against: a menu
// bar, a toolbar, a text area and a status bar, and nothing else.
//
//   build/bench/gole_okno

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Gole okno"));
  for (const char* menu : {"Plik", "Opcje", "Edycja", "Widok", "Efekty", "Pomoc"}) {
    QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
    m->addAction(QStringLiteral("Pozycja"));
  }
  QToolBar* toolBar = window.addToolBar(QStringLiteral("Narzędzia"));
  toolBar->addAction(QStringLiteral("Generuj zdanie"));
  toolBar->addAction(QStringLiteral("Życzenia"));
  window.setCentralWidget(new QPlainTextEdit);
  window.statusBar()->addWidget(new QLabel(QStringLiteral("Liczba wygenerowanych zdań: 0")));
  window.resize(534, 321);
  window.show();
  return app.exec();
}
