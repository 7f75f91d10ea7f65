// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "settings/ustawienia.h"
#include "tests/settings/ustawienia_fixture.h"

namespace klatwomat {
namespace {

using testing::SettingsFolder;
using testing::Windows;

// Two whole states a save can leave; the second is large so that a kill
// often lands while a file is being written.
void SetState(Windows& w, bool second) {
  w.okno.width = second ? 700 : 600;
  // A 2000-character name makes the ini large too.
  w.form1.ImieCaption().SetText(second ? std::string(2000, 'b') : "Anna");
  w.form1.Pasekstanu1().SetChecked(second);
  w.ustawienia.Label_Czcionka().SetFont({second ? "Courier New" : "Arial", 8, clBlack, 0});
  w.opcje.ListBox_Emotki().SetItems(second ? std::vector<std::string>(5000, ":-D") : std::vector<std::string>{":)"});
}

// Which state the loaded holders show: 0 or 1, or -1 for a mixture.
int StateOf(Windows& w) {
  // The width shows which state was written; every other field must match that same state,
  // otherwise the result is a mixture.
  bool second = w.okno.width == 700;
  bool whole = w.form1.ImieCaption().Text() == (second ? std::string(2000, 'b') : "Anna") &&
               w.form1.Pasekstanu1().Checked() == second &&
               w.ustawienia.Label_Czcionka().GetFont().name == (second ? "Courier New" : "Arial");
  // true converts to 1 and false to 0.
  return whole ? second : -1;
}

// Checked on its own because the emoticons live in a separate file, which may hold either state
// independently of the ini.
int EmoticonStateOf(Windows& w) {
  std::vector<std::string> items = w.opcje.ListBox_Emotki().Items();
  if (items == std::vector<std::string>{":)"}) return 0;
  if (items == std::vector<std::string>(5000, ":-D")) return 1;
  return -1;
}

class KilledWhileSaving : public SettingsFolder {};

TEST_F(KilledWhileSaving, LeavesEachFileWholeInOneStateOrTheOther) {
  {
    Windows w;
    // The parent saves the first state, so whole files exist before any child starts writing.
    SetState(w, false);
    Plik(w).ZapiszUstawienia();
  }
  for (int round = 0; round < 20; ++round) {
    // The child alternates whole saves without end until it is killed.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Windows w;
      PlikUstawien plik = Plik(w);
      for (bool second = true;; second = !second) {
        SetState(w, second);
        plik.ZapiszUstawienia();
      }
    }
    // The delay grows from 0.5 ms in round 0 to 29 ms in round 19, so kills land at different
    // points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 1500 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died by the signal, not by exiting.
    ASSERT_TRUE(WIFSIGNALED(status));

    Windows loaded;
    PlikUstawien plik = Plik(loaded);
    plik.WczytajUstawienia("OnCreate");
    // After the first load, the second must not throw on whatever the killed save left behind.
    ASSERT_NO_THROW(plik.WczytajUstawienia("Pozniej"));
    EXPECT_NE(StateOf(loaded), -1) << "round " << round;
    EXPECT_NE(EmoticonStateOf(loaded), -1) << "round " << round;
  }
}

}  // namespace
}  // namespace klatwomat
