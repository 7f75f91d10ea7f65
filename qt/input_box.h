// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// A modal input box with "OK" (Enter) and "Anuluj" (ESC). The field takes
// at most 255 characters and starts with the default text selected;
// cancelling gives the default text back.
QString InputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);
