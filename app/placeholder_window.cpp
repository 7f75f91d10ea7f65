/*
 * Shows a window with the program's title and one label, sized 520 by 330.
 */
#include "app/placeholder_window.h"

#include <QLabel>

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Klatwomat 1.4"));
  setCentralWidget(new QLabel(tr("Klatwomat: okno główne jest w budowie."), this));
  resize(520, 330);
}
