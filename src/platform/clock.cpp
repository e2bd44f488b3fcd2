// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <thread>

namespace vclock {
namespace {
bool fastmode = false;
std::optional<timeofday> fixed;
std::function<void(int)> sleeper;
}  // namespace

void sleep(int ms)
{
    if (fastmode || ms <= 0)
        return;
    if (sleeper)
        sleeper(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void setsleeper(std::function<void(int ms)> f)
{
    sleeper = std::move(f);
}

timeofday now()
{
    if (fixed)
        return *fixed;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void setfast(bool f) { fastmode = f; }
bool fast() { return fastmode; }
void setfixedtime(timeofday t) { fixed = t; }

}  // namespace vclock
