// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the system: blocking sleeps and the time of day. The product sleeps for real;
// headless runs may compress time (--fast) or fix the time of day (--clock).
#pragma once

#include <functional>

namespace vclock {

struct timeofday {
    int hour, minute, second;
};

// Blocks the calling thread for ms milliseconds (no time at all when fast).
void sleep(int ms);
// Puts a sleep of the caller's in place of the real one: a front end's that keeps answering
// something while it blocks, or a test's that checks how long the program asks to sleep without
// waiting for it (nullptr: the real sleep again).
void setsleeper(std::function<void(int ms)> f);
timeofday now();

void setfast(bool fast);
bool fast();
// From now on now() gives this time instead of the local time.
void setfixedtime(timeofday t);

}  // namespace vclock
