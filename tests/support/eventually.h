// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting in tests for what another thread or the event loop brings about, without a timed
// assertion: a look every few milliseconds, giving up only after a generous limit.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls until the condition holds, for at most ten seconds. Between looks it runs `meanwhile`
// (tests with an event loop let it process messages there), else it sleeps 5 ms.
inline bool eventually(const std::function<bool()>& holds, const std::function<void()>& meanwhile = {})
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        if (meanwhile)
            meanwhile();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
