#include "info/historia_window.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kHistoria[] = R"(1.4
   - okno ustawień: czcionka i kolor tła pola tekstowego;
   - dźwięk przy generowaniu zdań, także z własnego pliku;
   - klawisz ESC może teraz minimalizować albo wyłączać program;
   - program nie zapomina już imienia adresata.

1.3
   - czytanie tekstu na głos przez Syntalka;
   - emotki na końcu zdań, z listą do samodzielnego uzupełnienia;
   - kilkaset nowych hasełek od użytkowników.

1.2
   - efekty tekstu: fala, język blogowy i usuwanie polskich liter;
   - możliwość cofnięcia ostatniego efektu;
   - pasek postępu przy dużej liczbie zdań.

1.1
   - wykrzykniki na końcu zdań, stałą albo losową liczbą;
   - zapisywanie tekstu do pliku;
   - poprawki w odmianie słów dla grupy osób.

1.0 (Edycja Świąteczna)
   - życzenia świąteczne w stylu programu;
   - pasek narzędzi z przyciskami;
   - pierwsza wersja wydana dla wszystkich.

0.9
   - adresat z imieniem;
   - okno z listą osób, które przysłały hasełka;
   - mniej powtórzeń tych samych słów w jednym tekście.

0.8
   - automatyczne kopiowanie tekstu do schowka;
   - opcja "Zawsze na wierzchu";
   - ustawienia zapisywane w pliku INI.

0.7
   - zdania do kobiety i do grupy osób;
   - dwa nowe szablony zdań.

0.6
   - generowanie wielu zdań naraz (do 200);
   - każde zdanie może zaczynać się od nowej linijki.

0.5
   - listy słów przeniesione do osobnych plików w katalogu Texty;
   - wielka litera na początku zdania.

0.4
   - pasek stanu z licznikiem zdań;
   - poprawiony błąd z podwójnymi spacjami.

0.3
   - pięć szablonów zdań zamiast jednego;
   - pierwsze okno informacji o programie.

0.2
   - losowanie słów bez powtórzeń;
   - czyszczenie tekstu jednym przyciskiem.

0.1
   - pierwsza wersja: jeden szablon zdania i dwadzieścia hasełek;
   - działało, ale tylko u autora.)";

}  // namespace

TForm_Historia::TForm_Historia(QWidget* parent) : InfoDialog(416, 311, parent) {
  setObjectName("Form_Historia");
  setWindowTitle(QStringLiteral("Historia wersji"));

  Memo1 = ReadOnlyMemo(QString::fromUtf8(kHistoria));
  Memo1->setAccessibleName(windowTitle());

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(SpeedButton1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(Memo1, 1);
  layout->addLayout(bottom);

  ObserveKeys();
}
