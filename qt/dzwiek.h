// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Plays a wave file asynchronously; a new sound stops one still playing.
// Plays through the sound server when one runs, else through ALSA. A missing
// or unplayable file, or no way to play, is silent.
void GrajDzwiek(const QString& path);
