// SPDX-License-Identifier: GPL-3.0-or-later
#include "loop.h"

#include <algorithm>

void frontloop::wait(bool block, int ms)
{
    using clock = std::chrono::steady_clock;
    bool pending;
    {
        std::lock_guard<std::mutex> l(m);
        pending = !posted.empty();
    }
    int timeout = block && !pending ? std::max(ms, 0) : 0;
    if (timing) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - clock::now()).count();
        timeout = static_cast<int>(std::min<long long>(timeout, std::max<long long>(left, 0)));
    }
    if (nextturn) {
        if (const int t = nextturn(); t >= 0)
            timeout = std::min(timeout, t);
    }
    sleep(timeout);
    // The work posted so far, one at a time: a piece may wait, and the waits inside it run the
    // pieces after it.
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> l(m);
            if (posted.empty())
                break;
            work = std::move(posted.front());
            posted.pop_front();
        }
        work();
    }
    if (timing && clock::now() >= due) {
        timing = false;
        if (auto f = expired)
            f();
    }
    if (turn)
        turn();
}

void frontloop::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> l(m);
        posted.push_back(std::move(work));
    }
    wake();
}

void frontloop::starttimer(int ms, std::function<void()> f)
{
    expired = std::move(f);
    due = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    timing = true;
}

void frontloop::stoptimer()
{
    timing = false;
}

void frontloop::messagebox(const std::string& text, bool error)
{
    if (box)
        box(text, error);
}
