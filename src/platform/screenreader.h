// Whether a screen reader runs on the desktop (the ScreenReaderEnabled property of the session's
// accessibility bus, which Orca's desktop sets), and how the program shares the speaking with it.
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

// The last value of ScreenReaderEnabled; false without a session bus.
extern bool running;
// The user's choice, from the settings file.
extern sharing mode;

// Reads the property and follows its changes on the session bus, never waiting for the bus.
void watch();
// Called on the user-interface thread whenever running changes.
void onchange(std::function<void()> f);
void setrunning(bool value);

// A screen reader runs and the program shares the work with it.
bool shared();
// A screen reader runs and speaks everything.
bool speaksall();

// Back to the start: no screen reader, shared mode, no watcher's callback.
void reset();

}  // namespace screenreader
