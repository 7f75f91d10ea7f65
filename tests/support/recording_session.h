// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings session as the main window keeps it, recording the calls an
// option window makes: "Wczytaj <faza>", "Zapisz", "Zastosuj".

#include <QStringList>

#include "settings/qt/sesja_ustawien.h"

namespace klatwomat::testing {

class RecordingSession : public SesjaUstawien {
 public:
  using SesjaUstawien::SesjaUstawien;
  bool WczytajUstawienia(std::string_view faza) override {
    calls << QStringLiteral("Wczytaj ") + QString::fromUtf8(faza.data(), qsizetype(faza.size()));
    return SesjaUstawien::WczytajUstawienia(faza);
  }
  bool ZapiszUstawienia() override {
    calls << QStringLiteral("Zapisz");
    return SesjaUstawien::ZapiszUstawienia();
  }
  void ZastosujUstawienia() override {
    calls << QStringLiteral("Zastosuj");
    SesjaUstawien::ZastosujUstawienia();
  }
  QStringList calls;
};

}  // namespace klatwomat::testing
