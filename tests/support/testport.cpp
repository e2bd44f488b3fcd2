// SPDX-License-Identifier: GPL-3.0-or-later
#include "testport.h"

#include <algorithm>
#include <stdexcept>

namespace {
testport* installed = nullptr;
}

testport::testport()
{
    port::install(this);
    installed = this;
}

testport::~testport()
{
    port::install(nullptr);
    installed = nullptr;
}

testport& testport::current()
{
    if (!installed)
        throw std::logic_error("no test front end is installed");
    return *installed;
}

void testport::wait(bool block, int ms)
{
    std::deque<std::function<void()>> work;
    {
        std::unique_lock<std::mutex> l(m);
        if (block && posted.empty()) {
            auto until = clock::now() + std::chrono::milliseconds(std::max(ms, 0));
            if (!timers.empty())
                until = std::min(until, timers.begin()->first);
            if (noting)
                until = std::min(until, notedue);
            arrived.wait_until(l, until, [this] { return !posted.empty(); });
        }
        work.swap(posted);
    }
    for (auto& w : work)
        w();
    const auto now = clock::now();
    while (!timers.empty() && timers.begin()->first <= now) {
        auto due = std::move(timers.begin()->second);
        timers.erase(timers.begin());
        due();
    }
    if (noting && notedue <= clock::now()) {
        noting = false;
        auto expired = std::move(note);
        expired();
    }
}

void testport::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> l(m);
        posted.push_back(std::move(work));
    }
    arrived.notify_one();
}

void testport::starttimer(int ms, std::function<void()> expired)
{
    note = std::move(expired);
    notedue = clock::now() + std::chrono::milliseconds(ms);
    noting = true;
}

void testport::stoptimer()
{
    noting = false;
    note = nullptr;
}

void testport::messagebox(const std::string& text, bool error)
{
    boxes.push_back((error ? "error: " : "message: ") + text);
}

void testport::later(int ms, std::function<void()> work)
{
    timers.emplace(clock::now() + std::chrono::milliseconds(ms), std::move(work));
}
