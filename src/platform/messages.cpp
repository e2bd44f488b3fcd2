// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include "port/port.h"

namespace messages {
namespace {
bool endrequested = false;
constexpr int wakeupms = 10;
}  // namespace

void process()
{
    if (port::installed())
        port::current().wait(false, 0);
}

void waitfor(int ms)
{
    port::current().wait(true, ms);
}

void waitwhile(const std::function<bool()>& busy)
{
    checkend();
    process();
    while (busy()) {
        checkend();
        waitfor(wakeupms);
    }
    checkend();
}

void requestend() { endrequested = true; }
bool ending() { return endrequested; }
void resetend() { endrequested = false; }

void checkend()
{
    if (endrequested)
        throw runaborted{};
}

}  // namespace messages
