// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentence generator: word lists, text assembly, the nine sentence
// templates, the Christmas wishes, exclamation marks and emoticons.
//
// Every piece reaches the text through LosujSlowo or DopiszTekst, which
// prepare it with PrzygotujSlowo and append it at the end of the Memo.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator/lista_slow.h"
#include "generator/obecnosc.h"
#include "settings/holders.h"

namespace klatwomat {

// The text the generators write into (the main window's text area).
// Windows-1250; line breaks are CR LF.
class Memo {
 public:
  virtual ~Memo() = default;
  // The whole text.
  virtual const std::string& Text() const = 0;
  // Appends at the end of the text, whatever the caret; raises the change
  // notification.
  virtual void Append(std::string_view piece) = 0;
  // Changes whenever the text changes other than by Append (typed, pasted,
  // cut, replaced, cleared). The generator trusts what it found in the text
  // while this stays the same and the text only grows.
  virtual std::uint64_t Rewizja() const = 0;
};

class PlainMemo : public Memo {
 public:
  explicit PlainMemo(std::string text = {}) : text_(std::move(text)) {}
  const std::string& Text() const override { return text_; }
  void Append(std::string_view piece) override { text_.append(piece); }
  std::uint64_t Rewizja() const override { return rewizja_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    ++rewizja_;
  }

 private:
  std::string text_;
  std::uint64_t rewizja_ = 0;
};

// Panel 0 of the status bar.
class StatusText {
 public:
  virtual ~StatusText() = default;
  virtual void SetStatusText(const std::string& text) = 0;
};

class Generator {
 public:
  // katalogProgramu: the folder that holds "Texty".
  Generator(Memo& memo, MainWindowSettings& form1, GenerationOptions& opcje, StatusText& status,
            std::filesystem::path katalogProgramu);
  // The user's own word lists (a folder shaped like Texty), whose files take
  // the place of the shipped ones of the same name; empty: none.
  void SetWlasneListy(std::filesystem::path wlasne);

  // One sentence / one wish text at the end of the text. Throw BladGenerowania
  // when a draw fails; what was appended before stays.
  void GenerujZdanie();
  void GenerujZyczenia();

  // Draws one entry of the category for the current addressee and appends it.
  void LosujSlowo(std::string_view kategoria);
  // Appends a piece given by the caller.
  void DopiszTekst(std::string_view piece);
  // Trims, spaces, pluralises, capitalises and applies the automatic effects.
  std::string PrzygotujSlowo(std::string_view piece);

  void DodajWykrzykniki();
  void WstawWykrzykniki();
  void DodajEmotke();
  void WstawEmotke();

  Adresat CurrentAdresat() const;

  // Sentences and wish texts written since the text was last cleared.
  int LicznikZdan() const { return licznikZdan_; }
  void SetLicznikZdan(int value) { licznikZdan_ = value; }

  bool NowaLinia = false;
  int PoprzedniSzablon = 0;  // never reset
  int OstatniLacznik = 0;    // never reset

 private:
  WczytanaLista& ChooseLista(std::string_view kategoria, const std::filesystem::path*& plik);
  std::string_view DrawWpis(WczytanaLista& lista, const std::filesystem::path& plik);
  void StartNowaLinia();
  void FillSzablon(int t);
  void Szablon1();
  void Szablon2();
  void Szablon3();
  void Szablon4();
  void Szablon5();
  void Szablon6();
  void Szablon7();
  void Szablon8();
  void Szablon9();
  void MaybeSkad();
  void Przezwisko(int bezPrzymiotnika);
  void ZwrotZPrzezwiskiem(std::string_view zwrot, std::string_view kategoria, int bezPrzezwiska, int bezPrzymiotnika);
  void EndZdanie();
  bool ShouldAdd(int pozycja);
  void WstawWykrzyknik(int ile);

  Memo& memo_;
  MainWindowSettings& form1_;
  GenerationOptions& opcje_;
  StatusText& status_;
  ZrodlaList zrodla_;  // Texty and the user's own lists
  // The lists read so far, each re-read when its file changes, and what
  // the no-repeat rule has found of their entries in the text.
  PamiecList listy_;
  int licznikZdan_ = 0;
};

// "Liczba wygenerowanych zdań: " + count.
std::string StatusLicznika(int licznik);

}  // namespace klatwomat
