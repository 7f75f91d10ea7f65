// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/komunikat_mowy.h"

#include <QStandardPaths>

// Both messages share the opening sentence. pakietJest picks the second one: an install hint when
// false, a terminal check when true.
QString KomunikatBrakuMowy(bool pakietJest) {
  const QString wstep = QStringLiteral("Musisz najpierw uruchomić serwer mowy (speech-dispatcher). ");
  if (!pakietJest) return wstep + QStringLiteral("Nie ma go na tym komputerze: zainstaluj pakiet speech-dispatcher.");
  return wstep +
         QStringLiteral("Jest zainstalowany, ale nie odpowiada: sprawdź go w terminalu poleceniem „spd-say test”.");
}

// True as soon as findExecutable finds the program on PATH, whether or not its server is running.
bool SerwerMowyZainstalowany() {
  return !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
}
