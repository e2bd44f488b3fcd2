// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own front end, with no toolkit: the core's waits sleep on a condition until work is
// posted or a timer is due, and run both from within the wait, as a window system's event loop
// would. Tests schedule their own moves with later(), in place of a toolkit's single-shot timer.
#pragma once

#include "port/port.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class testport : public port::frontend {
public:
    // Installs itself; the destructor uninstalls it.
    testport();
    ~testport() override;

    void wait(bool block, int ms) override;
    void post(std::function<void()> work) override;
    void starttimer(int ms, std::function<void()> expired) override;
    void stoptimer() override;
    // Records the box and returns at once, as a user who answers it straight away.
    void messagebox(const std::string& text, bool error) override;

    // Runs work on the core's thread from within a wait, ms milliseconds from now.
    void later(int ms, std::function<void()> work);
    // The boxes shown so far, each "error: TEXT" or "message: TEXT".
    std::vector<std::string> boxes;

    // The test program's front end (coremain.cpp installs one for the whole program).
    static testport& current();

private:
    using clock = std::chrono::steady_clock;
    std::mutex m;
    std::condition_variable arrived;
    std::deque<std::function<void()>> posted;
    std::multimap<clock::time_point, std::function<void()>> timers;
    std::function<void()> note;
    clock::time_point notedue;
    bool noting = false;
};
