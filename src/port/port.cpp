// SPDX-License-Identifier: GPL-3.0-or-later
#include "port.h"

#include <atomic>
#include <stdexcept>

namespace port {
namespace {
// Read from the engines' threads too.
std::atomic<frontend*> installedfrontend{nullptr};
}  // namespace

void install(frontend* f) { installedfrontend = f; }

frontend& current()
{
    frontend* f = installedfrontend;
    if (!f)
        throw std::logic_error("the core runs without a front end");
    return *f;
}

bool installed() { return installedfrontend != nullptr; }

void post(std::function<void()> work)
{
    if (frontend* f = installedfrontend)
        f->post(std::move(work));
}

}  // namespace port
