// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the whole program shares, set once on the application at start-up.

class QApplication;

// Before anything else: large blocks of memory that the program frees stay
// with it for the next use (the layout of a long paragraph, aplikacja.cpp).
void SetPrzydzialPamieci();

// fontconfig reads its configuration and the list of the system's fonts
// when the program needs its first font: a third of a bare window's start.
// This has it read them on a thread of its own, started before the
// application, while the application and the main window are being made.
void LoadCzcionkiInBackground();
// Waits until that is done; call before the first font is needed. Returns at
// once when there is no such thread.
void WaitForCzcionki();

// A tooltip stays this long: in practice until the pointer leaves its control.
inline constexpr int kCzasPodpowiedzi = 999999999;

// Tooltips show after a second and stay until the pointer leaves the control.
void SetPodpowiedzi(QApplication& app);

// Qt's own texts (standard buttons, the file and colour choosers) in Polish.
// Returns false when Qt's Polish translation is not installed.
bool LoadPolskieTeksty(QApplication& app);
