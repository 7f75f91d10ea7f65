#pragma once
#include <QString>

// Plays a wave file asynchronously; a new sound stops one still playing.
// A missing or unplayable file is silent.
void GrajDzwiek(const QString& path);
