// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bledy_mowy.h"

#include <QMessageBox>
#include <QWidget>

#include "app/syntalk_link.h"
#include "common/version.h"

void ShowBledySerweraMowy(SyntalkLink& link, QWidget* okno) {
  // The window is the connection's context, so the message stops once the window is destroyed;
  // every ServerFailed signal makes a new box.
  QObject::connect(&link, &SyntalkLink::ServerFailed, okno, [okno] {
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(klatwomat::NazwaProgramu),
                                QStringLiteral("Serwer mowy (speech-dispatcher) przestał odpowiadać jak należy: "
                                               "zakończył połączenie albo odrzucił tekst. Czytanie przerwano; "
                                               "wybierz „Czytaj” jeszcze raz, a jeśli to nie pomoże, "
                                               "uruchom serwer mowy ponownie."),
                                QMessageBox::Ok, okno);
    // open() returns at once; the box deletes itself when closed, so each failure's box lives only
    // until the user dismisses it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}
