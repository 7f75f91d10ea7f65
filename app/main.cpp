// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>

#include "app/mainwindow.h"
#include "common/version.h"
#include "qt/aplikacja.h"
#include "qt/ikona_programu.h"

int main(int argc, char* argv[]) {
  SetPrzydzialPamieci();
  LoadCzcionkiInBackground();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(klatwomat::NazwaProgramu));
  QApplication::setApplicationVersion(QString::fromLatin1(klatwomat::WersjaProgramu));
  SetPodpowiedzi(app);
  // Ties the windows to the menu entry (its icon on Wayland docks).
  QGuiApplication::setDesktopFileName(QStringLiteral("pl.klatwomat.klatwomat"));
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  LookUpIkonaProgramuInBackground();  // the main window takes it
  // The standard dialogs speak Polish like the rest of the program.
  LoadPolskieTeksty(app);

  TForm1 form1;  // creates the other five windows after itself
  form1.show();
  return app.exec();
}
