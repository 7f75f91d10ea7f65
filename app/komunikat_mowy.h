// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message shown when reading aloud finds no speech server, with a hint
// that fits the cause: the package is missing, or it is there and its server
// did not answer.

#include <QString>

// pakietJest: the speech server's program is installed.
QString KomunikatBrakuMowy(bool pakietJest);
// Looks on PATH for the server's program.
bool SerwerMowyZainstalowany();
