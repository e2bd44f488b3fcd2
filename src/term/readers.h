// SPDX-License-Identifier: GPL-3.0-or-later
// The console screen readers that speak beside the terminal edition, as far as they can be
// noticed from outside: Speakup (loaded, with a synthesizer), Fenrir (a running process) and
// BRLTTY with a speech driver. BRLTTY showing braille alone speaks nothing.
#pragma once

#include <string>

namespace consolereaders {

struct reader {
    // Empty when none speaks.
    std::string name;
    // Whether it says each character as it is typed, as it is set: Fenrir's character echo is
    // off unless its settings turn it on, and Speakup's key echo can be turned off.
    bool echoestyping = true;
};

// The screen reader that speaks the terminal's text, if any. console: the terminal
// is a Linux virtual console, the only screen that Speakup, BRLTTY and Fenrir's console mode
// read. root: where /proc, /sys and /etc are found (empty: the machine's own); self: the
// program's process id there (empty: this process's).
reader speaking(bool console, const std::string& root = "", const std::string& self = "");

// Whether the terminal on fd is a Linux virtual console.
bool isconsole(int fd);

}  // namespace consolereaders
