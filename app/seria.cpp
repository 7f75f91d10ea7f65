// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seria.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>

#include "app/memo_bufor.h"
#include "common/version.h"
#include "generator/lista_slow.h"
#include "qt/codepage.h"
#include "qt/dzwiek.h"

namespace {

// The widget gets the generated text at most this often during a run, and
// never so often that putting it there takes more than a fifth of the time.
// Qt lays out the whole paragraph the text goes into again, so the cost is
// foreseen from the cost per character of the paragraph the last time: right
// after a long text was pasted, the first sentences wait as long as they must.
constexpr qint64 kNajkrotszyOdstepMs = 40;
constexpr qint64 kKrotnoscKosztu = 4;

// Clears a flag when the scope ends, also on an exception.
class FlagaNaCzas {
 public:
  explicit FlagaNaCzas(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagaNaCzas() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

void PanelStatusu::SetStatusText(const std::string& text) {
  statusBar_->clearMessage();
  panel_->setText(ToQt(text));
}

Seria::Seria(MemoBufor& memo, QPlainTextEdit* memo1, QStatusBar* statusBar, QLabel* panel0, QProgressBar* postep,
             klatwomat::MainWindowSettings& form1, klatwomat::GenerationOptions& generowanie, Opcje opcje,
             const std::filesystem::path& katalogDanych, QWidget* okno)
    : QObject(okno),
      memo_(memo),
      memo1_(memo1),
      postep_(postep),
      status_(statusBar, panel0),
      opcje_(opcje),
      okno_(okno),
      generator_(std::make_unique<klatwomat::Generator>(memo, form1, generowanie, status_, katalogDanych)),
      katalogDanych_(katalogDanych) {}

Seria::~Seria() = default;

bool Seria::Running() const { return !postep_->isHidden(); }

void Seria::Wyczysc() {
  memo_.Clear();
  generator_->SetLicznikZdan(0);
  status_.SetStatusText(klatwomat::StatusLicznika(0));
}

// Told once: the shipped lists stand in for those that cannot be used.
void Seria::ShowProblemyWlasnychList() {
  if (std::exchange(sprawdzonoWlasne_, true)) return;
  const std::vector<std::string> problemy =
      klatwomat::ProblemyWlasnychList(klatwomat::ZrodlaList(katalogDanych_ / "Texty", wlasneListy_));
  if (problemy.empty()) return;
  QStringList linie{QStringLiteral("Nie można użyć części własnych list słów:")};
  for (const std::string& problem : problemy) linie << QString::fromStdString(problem);
  QMessageBox::warning(okno_, ToQt(klatwomat::NazwaProgramu), linie.join(QLatin1Char('\n')));
}

// The sound and the clearing that every command starts with.
void Seria::Przed() {
  ShowProblemyWlasnychList();
  if (opcje_.grajDzwiek.Checked()) {
    const QString dzwiek = ToQt(opcje_.dzwiek.Text());
    if (!dzwiek.isEmpty() && QFileInfo(dzwiek).isFile()) GrajDzwiek(dzwiek);
  }
  if (opcje_.czyscPrzed.Checked()) Wyczysc();
}

void Seria::Po() {
  if (opcje_.autoKopiowanie.Checked()) QGuiApplication::clipboard()->setText(memo1_->toPlainText());
}

// Between two sentences the window processes its events, so the user can
// give any command. A second generation command given then is ignored: the
// run in progress keeps its count, progress bar and cancel request. Every
// other command runs, and the next sentence goes on at the end of whatever
// text there is then.
void Seria::Ile_Zdan(int ileZdan) {
  if (trwaPolecenie_) return;
  FlagaNaCzas polecenie(trwaPolecenie_);
  Przed();
  postep_->setMaximum(ileZdan);
  postep_->setValue(0);
  if (ileZdan > 1) postep_->show();
  przerwij_ = false;
  odWyslania_.start();
  try {
    for (int i = 1; i <= ileZdan; ++i) {
      generator_->GenerujZdanie();
      postep_->setValue(i);
      FlushMemoNowAndThen();
      QCoreApplication::processEvents();
      if (przerwij_) break;
    }
  } catch (const std::exception& error) {
    postep_->hide();
    FlushMemo();
    ShowBlad(error);
    return;
  }
  postep_->hide();
  FlushMemo();
  Po();
}

void Seria::Zyczenia() {
  if (trwaPolecenie_) return;
  FlagaNaCzas polecenie(trwaPolecenie_);
  Przed();
  memo1_->setUpdatesEnabled(false);
  try {
    generator_->GenerujZyczenia();
  } catch (const std::exception& error) {
    memo_.Flush();
    memo1_->setUpdatesEnabled(true);
    ShowBlad(error);
    return;
  }
  memo_.Flush();
  memo1_->setUpdatesEnabled(true);
  Po();
}

void Seria::FlushMemoNowAndThen() {
  const auto kosztMs = static_cast<qint64>(kosztNaZnakNs_ * static_cast<double>(memo_.AkapitPoWyslaniu()) / 1e6);
  if (odWyslania_.elapsed() < std::max(kNajkrotszyOdstepMs, kKrotnoscKosztu * kosztMs)) return;
  FlushMemo();
}

void Seria::FlushMemo() {
  if (!memo_.HasZaleglosci()) return;
  const qsizetype akapit = memo_.AkapitPoWyslaniu();
  QElapsedTimer koszt;
  koszt.start();
  memo_.Flush();
  kosztNaZnakNs_ = static_cast<double>(koszt.nsecsElapsed()) / static_cast<double>(std::max<qsizetype>(akapit, 1));
  odWyslania_.start();
}

void Seria::ShowBlad(const std::exception& error) {
  QMessageBox::critical(okno_, ToQt(klatwomat::NazwaProgramu), ToQt(error.what()));
}
