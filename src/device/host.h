// SPDX-License-Identifier: GPL-3.0-or-later
// What the device's keys ask of the window around them, wherever they are typed.
#pragma once

class devicehost {
public:
    virtual ~devicehost() = default;
    // Up or Down: the screen review opens over the window (and returns when it closes).
    virtual void openreview() = 0;
    // Alt+F4 or an exit button: ram.dat is written and the program ends without returning to
    // the run.
    virtual void endprogram() = 0;
};
