// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pauses block the thread that runs it and handle no window message: keys typed
// meanwhile wait, nothing repaints, no posted work runs. A screen reader, though, asks the window
// about itself over the accessibility bus at any moment, takes a window that has not answered
// within a second for hung and drops what it was about to read (a pause of 1000 ms follows the
// rules, 20 s come in the ending). So a pause of the desktop answers the accessibility bus's
// questions, and those alone, while it blocks.
#pragma once

namespace pauses {

// From now on the program's pauses on the application's thread answer the accessibility bus.
void answeraccessibility();

}  // namespace pauses
