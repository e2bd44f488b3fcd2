// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt windows' keys taken one at a time per window, by the core's rule (device/keyhold.h): a
// key that arrives while a handler of the same window runs is held, and a held key whose window
// has closed meanwhile goes where the keyboard has gone (the window under it).
#pragma once

#include "device/keyhold.h"

#include <QKeyEvent>
#include <QWidget>

#include <functional>

// Where the keys go once the window of closed has closed: the widget with the focus, unless that
// is still in a hidden window (the window system has not yet moved the activation), else the
// window that closed was shown over, as the activation goes back to it. Null when there is none.
QWidget* keyboardafter(QWidget* closed);

class keyqueue {
    keyhold hold;

public:
    // Called from the window's event filter for a key event to receiver. handle() does the
    // window's own steps and gives true when the event is consumed by them; otherwise the
    // receiver then handles the event itself, still inside this queue's turn. Gives the filter's
    // answer: true once the event has been handled or held.
    bool filter(QObject* receiver, QKeyEvent* event, const std::function<bool()>& handle);

    // Runs at once for a key press that is held (for instance, to cut off the speech).
    std::function<void()>& onhold = hold.onhold;

    // Whether a key handler of this window is running.
    bool busy() const { return hold.busy(); }
    // Forgets the held keys (the program is ending).
    void clear() { hold.clear(); }
};
