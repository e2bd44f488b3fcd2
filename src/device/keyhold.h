// SPDX-License-Identifier: GPL-3.0-or-later
// Keys handled one at a time per window. A key handler may wait (for its echo to be spoken, for
// a note), and every wait handles the events that arrive, so the next key would run inside it,
// and a burst of keys would nest one handler in the other until the stack runs out. A key that
// arrives while a handler of the same window runs is held instead, and handled, in order, once
// that handler has returned; a held key press still cuts off what is being said at once.
#pragma once

#include <deque>
#include <functional>

// The device's windows, each taking its own keys.
enum class devicewindow { main, entry, review };

// What a key pressed while another key's handler of window w runs cuts off at once: in the main
// window the speech and the note, in the entry the speech, in the review a reading (while the
// voice is ready).
void cutoff(devicewindow w);

class keyhold {
public:
    // A key for this window: handle runs now, or, while a handler of this window runs, later
    // runs once it has returned (later may hand the key on, for instance to the window where the
    // keyboard has gone when this one has closed). press: a key going down, which onhold is told of.
    void take(const std::function<void()>& handle, std::function<void()> later, bool press);

    // Runs at once for a key press that is held (for instance, to cut off the speech).
    std::function<void()> onhold;

    // Whether a key handler of this window is running.
    bool busy() const { return running; }
    // Forgets the held keys (the program is ending).
    void clear() { held.clear(); }

private:
    void drain();

    std::deque<std::function<void()>> held;
    bool running = false;
    bool draining = false;
};
