// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the whole program shares, set once on the application at start-up.

class QApplication;

// Before anything else: large blocks of memory that the program frees stay
// with it for the next use (the layout of a long paragraph, aplikacja.cpp).
void SetPrzydzialPamieci();

// A tooltip stays this long: in practice until the pointer leaves its control.
inline constexpr int kCzasPodpowiedzi = 999999999;

// Tooltips show after a second and stay until the pointer leaves the control.
void SetPodpowiedzi(QApplication& app);

// Qt's own texts (standard buttons, the file and colour choosers) in Polish.
// Returns false when Qt's Polish translation is not installed.
bool LoadPolskieTeksty(QApplication& app);
