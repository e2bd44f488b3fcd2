// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop of a front end without a window system (the terminal, the web page): the work
// posted from other threads, the note timer, and the script driver's turn, over a sleep that each
// front end provides. Boxes are shown by whoever the front end lets show them (its view, or the
// script driver that answers them).
#pragma once

#include "port/port.h"

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

class frontloop : public port::frontend {
public:
    frontloop() = default;
    ~frontloop() override = default;
    frontloop(const frontloop&) = delete;
    frontloop& operator=(const frontloop&) = delete;

    void wait(bool block, int ms) override;
    void post(std::function<void()> work) override;
    void starttimer(int ms, std::function<void()> expired) override;
    void stoptimer() override;
    void messagebox(const std::string& text, bool error) override;

    // Runs at the end of every wait, after the events: the script driver's turn.
    std::function<void()> turn;
    // The longest a wait may sleep before the next turn is due (the script driver's idle time);
    // negative: no limit of its own.
    std::function<int()> nextturn;
    // Shows a box and returns once it has been answered.
    std::function<void(const std::string& text, bool error)> box;

protected:
    // Sleeps up to timeout milliseconds (0: only looks) and handles the front end's own events
    // (its input) that have arrived; returns early when wake() is called, also when it was
    // called before the sleep began.
    virtual void sleep(int timeout) = 0;
    // Ends a sleep that is under way or about to begin; callable from any thread.
    virtual void wake() = 0;

private:
    std::mutex m;
    std::deque<std::function<void()>> posted;
    bool timing = false;
    std::chrono::steady_clock::time_point due;
    std::function<void()> expired;
};
