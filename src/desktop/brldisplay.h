// SPDX-License-Identifier: GPL-3.0-or-later
// A braille display reached through BrlAPI (BRLTTY's server). Everything that talks to the server
// runs on a thread of its own, so a slow, refusing or vanished server never delays the user
// interface: the interface hands over the text to show and gets the display's keys back on its
// own thread. The connection is made when the display is enabled and made again after it is
// lost; while no server answers, the display is silently absent.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brldisplay {

// A key of the display, as the program uses it.
struct key {
    enum kind { panleft, panright, lineup, linedown, route, dots } what;
    // route: the cell (0 = the leftmost); dots: the raised dots, bit 0 = dot 1 ... bit 5 = dot 6,
    // and bit 8 for the space bar.
    int arg = 0;
};

// The connection to the server, one per program.
class display {
public:
    // keys is called on the thread that created the display, one key at a time.
    explicit display(std::function<void(key)> keys);
    ~display();
    display(const display&) = delete;
    display& operator=(const display&) = delete;

    // Connects (and keeps connecting) while enabled; disconnects, giving the display back, when not.
    void enable(bool on);
    // The text to show (UTF-8, cut or padded to the display's width) and the cursor's cell, or -1.
    void show(const std::string& text, int cursor);
    // The display's number of cells; 0 while none is connected.
    int width() const;
    // Called on the creating thread when the width changes (a display came or went).
    void onwidth(std::function<void()> f);

private:
    struct worker;
    std::shared_ptr<worker> w;
};

}  // namespace brldisplay
