// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyhold.h"

#include "boxes.h"
#include "raised.h"

#include "platform/messages.h"
#include "runtime/sound.h"
#include "speech/service.h"

void keyhold::take(const std::function<void()>& handle, std::function<void()> later, bool press)
{
    if (running) {
        held.push_back(std::move(later));
        if (press && onhold)
            onhold();
        return;
    }
    {
        const raised turn(running);
        handle();
    }
    drain();
}

void keyhold::drain()
{
    // Only the outermost turn drains, so held keys never nest either.
    if (draining)
        return;
    const raised turn(draining);
    while (!held.empty()) {
        if (messages::ending()) {
            held.clear();
            break;
        }
        const std::function<void()> next = std::move(held.front());
        held.pop_front();
        next();
    }
}

void cutoff(devicewindow w)
{
    if (w == devicewindow::review && !speech::voiceready)
        return;
    guarded([w] {
        stopspeech();
        if (w == devicewindow::main && sound::noteplaying)
            endnote();
    });
}
