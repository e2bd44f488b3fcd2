// SPDX-License-Identifier: GPL-3.0-or-later
// The device's sound set: beep, clicks and notes, played from the wave bank.
#pragma once

#include <cstdint>

class TDXWaveList;

namespace sound {

// When false, beep, click and play do nothing at all.
extern bool vandrelsounds;
// Attenuation of every wave in hundredths of a decibel, -10000 (silent) to 0 (full).
extern int sndvolume;
extern std::uint8_t lastoctave;
extern int lastduration;
// True while play waits for its notes to end.
extern bool noteplaying;

// The main window's wave list, which the runtime plays through; null once the window has
// released it: nothing sounds after that. A note's length is timed by the front end's note timer.
extern TDXWaveList* wavelist;

// Back to the start: sounds on at full volume, octave and duration 1, no note playing, and no
// wave list lent.
void reset();

// The sounds dialog's volume slider, 0 to 100: its position for the volume in force, and the
// volume it sets (in steps of a decibel, so a volume between two steps rounds down).
int volumeslider();
void setvolumeslider(int position);
// The slider moved while its dialog is the active window: the volume follows, and a sample of
// the new volume sounds.
void slidvolume(int position);

}  // namespace sound

// Ends a note being played at once (a key went down in the main window).
void endnote();
// The short high note that marks a capital letter before the key echo names it.
void capitalsignal();
