// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's other windows, none of them built before the main window
// is first shown. The two option windows hold settings: they are built at
// the first activation, and the settings' later phase is loaded into them and
// applied then, or at the first command that comes before it. The about,
// credits and version history windows hold none and are built when first
// shown. Each is kept once built.

#include "app/akcje.h"
#include "app/mainwindow.h"
#include "app/memo_bufor.h"
#include "app/seria.h"
#include "info/creditsy_window.h"
#include "info/historia_window.h"
#include "info/info_window.h"
#include "settings/qt/opcje_generowania.h"
#include "settings/qt/ustawienia_window.h"

namespace {

template <typename Okno>
Okno& BuildOnce(Okno*& okno, QWidget* rodzic, const char* nazwa) {
  if (okno == nullptr) {
    okno = new Okno(rodzic);
    okno->setObjectName(QLatin1String(nazwa));
  }
  return *okno;
}

}  // namespace

void TForm1::CreatePozostaleOkna() {
  form_Ustawienia_ = new TForm_Ustawienia(*sesja_, sesja_->PoczatkowyDzwiek(), this);
  form_OpcjeGenerowania_ = new TForm_OpcjeGenerowania(*sesja_, this);
  sesja_->SetOptionWindows(form_OpcjeGenerowania_, form_Ustawienia_);
  seria_ = new Seria(*memo_, memo1_, statusBar1_, panel0_, progressBar_Postep_, *akcje_, *form_OpcjeGenerowania_,
                     {form_Ustawienia_->CheckBox_GrajDzwiek(), form_Ustawienia_->Edit_LokalizacjaDzwieku(),
                      form_OpcjeGenerowania_->CheckBox_CzyscPrzedWygZd(), akcje_->AutoKopiowanie()},
                     katalogi_.dane, this);
  seria_->SetWlasneListy(katalogi_.wlasneListy);
}

void TForm1::Gotowe() {
  if (aktywowano_) return;
  aktywowano_ = true;
  FormActivate();
}

// The generation commands run on the Seria built with the option windows.
void TForm1::Ile_Zdan(int ileZdan) {
  Gotowe();
  seria_->Ile_Zdan(ileZdan);
}
void TForm1::Button_ZyczeniaClick() {
  Gotowe();
  seria_->Zyczenia();
}
bool TForm1::SeriaRunning() const { return seria_ && seria_->Running(); }

void TForm1::Opcjegenerowania1Click() {
  Gotowe();
  form_OpcjeGenerowania_->exec();
}
void TForm1::Ustawieniaprogramu1Click() {
  Gotowe();
  form_Ustawienia_->exec();
}
void TForm1::Historiawersji1Click() { BuildOnce(form_Historia_, this, "Form_Historia").exec(); }
void TForm1::Creditsy1Click() { BuildOnce(form_Creditsy_, this, "Form_Creditsy").exec(); }
void TForm1::Infooprogramie1Click() { BuildOnce(form_Info_, this, "Form_Info").exec(); }
