// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys: what they leave for INKEY$, the braille chords typed there, the arrows
// that open the screen review, Alt+F4. A front end hands over the keys of its main window (the
// key state of platform/keys.h fed first); what the window must do as a whole it hears through its
// devicehost (Up or Down alone opens the review once a run has been started).
#pragma once

#include "host.h"

#include <string>

namespace mainwindow {

// A run has been started since start-up: the arrow keys may open the virtual screen.
extern bool programstarted;
// Back to the start: no run started.
void reset();

}  // namespace mainwindow

// A key going down (key: platform/keys.h's number; mods: keys::shiftdown and the others): stops
// the speech and a note, and leaves the control keys' codes and the arrows' in the key buffer.
void FormKeyDown(int key, int mods, devicehost& host);
// The character a key types (code page 1250), after its key-down; in braille mode the chord is
// sampled instead.
void FormKeyPress(const std::string& character);
// A key coming up: the typed character (or the chord's text) goes to the key buffer.
void FormKeyUp(int key);
