// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message when the speech server, once reached, stops serving: it closed
// the conversation or refused the text.

class QWidget;

class SyntalkLink;

// Shows the message over the window each time the link says so, without
// waiting for the user to close it.
void ShowBledySerweraMowy(SyntalkLink& link, QWidget* okno);
