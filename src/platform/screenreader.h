// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs beside the program, and how the program shares the speaking with
// it. The front end finds out whether one runs (desktop/readerwatch.h) and says so by setrunning().
#pragma once

#include <functional>

namespace screenreader {

enum class sharing {
    // Each key and each printed line heard once: the program speaks, the screen reader shows the
    // screen in braille and stays quiet in the program's talking windows.
    shared = 0,
    // The screen reader speaks everything; the program's own voice is silent.
    readerspeaks = 1,
    // The program behaves exactly as without a screen reader.
    alone = 2,
};

// Whether one runs, as last heard; false without a session bus.
extern bool running;
// The front end cannot keep the keys typed into the talking windows from the screen reader,
// which echoes them itself (a browser's page): set once at start.
extern bool hearskeys;
// The screen reader that speaks everything leaves the characters typed unsaid (a console reader
// with its typing echo off): set once at start.
extern bool typingunheard;
// The user's choice, from the settings file.
extern sharing mode;

// Called on the core's thread whenever running changes.
void onchange(std::function<void()> f);
void setrunning(bool value);

// A screen reader runs and the program shares the work with it.
bool shared();
// A screen reader runs and speaks everything.
bool speaksall();
// The program shares the work with a screen reader that echoes the typed keys itself, so it
// leaves that echo to it: each key is heard once.
bool echoestyping();

// The screen reader speaks everything but the characters typed, which the program's voice says.
bool leavestyping();

// Back to the start: no screen reader, keys kept from it, typing echoed, shared mode, no callback.
void reset();

}  // namespace screenreader
