// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One generation command from start to end, behind Ile_Zdan and
// Button_ZyczeniaClick: the sound, clearing the text first, the progress bar,
// the events processed between two sentences and the cancel request, the
// copy to the clipboard at the end, and the error box when a draw fails.

#include <QElapsedTimer>
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "generator/generator.h"
#include "settings/holders.h"

class MemoBufor;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStatusBar;

// Panel 0 of the status bar.
class PanelStatusu : public klatwomat::StatusText {
 public:
  PanelStatusu(QStatusBar* statusBar, QLabel* panel) : statusBar_(statusBar), panel_(panel) {}
  void SetStatusText(const std::string& text) override;

 private:
  QStatusBar* statusBar_;
  QLabel* panel_;
};

class Seria : public QObject {
  Q_OBJECT
 public:
  // Where the commands find their options, read at the moment of use.
  struct Opcje {
    klatwomat::Flag& grajDzwiek;      // CheckBox_GrajDzwiek
    klatwomat::TextHolder& dzwiek;    // Edit_LokalizacjaDzwieku
    klatwomat::Flag& czyscPrzed;      // CheckBox_CzyscPrzedWygZd
    klatwomat::Flag& autoKopiowanie;  // AutoKopiowanie
  };

  // panel0: panel 0 of statusBar; postep: the progress bar in it.
  Seria(MemoBufor& memo, QPlainTextEdit* memo1, QStatusBar* statusBar, QLabel* panel0, QProgressBar* postep,
        klatwomat::MainWindowSettings& form1, klatwomat::GenerationOptions& generowanie, Opcje opcje,
        const std::filesystem::path& katalogDanych, QWidget* okno);
  ~Seria() override;

  // The user's own word lists (a folder shaped like Texty), whose files take
  // the place of the shipped ones of the same name; empty: none.
  // A path there that cannot be used is named once, at the first command.
  void SetWlasneListy(std::filesystem::path wlasne) {
    wlasneListy_ = wlasne;
    generator_->SetWlasneListy(std::move(wlasne));
  }

  // A command given while one is already writing (from the events processed
  // between two sentences) is ignored.
  void Ile_Zdan(int ileZdan);
  void Zyczenia();

  // A run of several sentences is in progress (its progress bar is shown).
  bool Running() const;
  // Asks the run in progress to stop after its current sentence.
  void Przerwij() { przerwij_ = true; }

  // Empties the text and the sentence counter.
  void Wyczysc();

 private:
  void Przed();
  void ShowProblemyWlasnychList();
  void Po();
  void FlushMemoNowAndThen();
  void FlushMemo();
  void ShowBlad(const std::exception& error);

  MemoBufor& memo_;
  QPlainTextEdit* memo1_;
  QProgressBar* postep_;
  PanelStatusu status_;
  Opcje opcje_;
  QWidget* okno_;
  std::unique_ptr<klatwomat::Generator> generator_;
  std::filesystem::path katalogDanych_, wlasneListy_;
  bool sprawdzonoWlasne_ = false;

  bool przerwij_ = false;       // Przerwij: cancel the run in progress
  bool trwaPolecenie_ = false;  // a generation command is writing
  QElapsedTimer odWyslania_;    // since the widget last got the text or the run began
  // Putting the text into the widget the last time, per character of the
  // paragraph it went into; at first what a layout costs on a slow machine.
  double kosztNaZnakNs_ = 300;
};
