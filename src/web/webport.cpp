// SPDX-License-Identifier: GPL-3.0-or-later
#include "webport.h"

#include "device/session.h"
#include "platform/sound.h"

#include <algorithm>

#include <emscripten.h>

namespace {

EM_ASYNC_JS(void, pagesleep, (int ms), {
    await Module.vandrelSleep(ms);
});

EM_JS(void, pagewake, (), {
    Module.vandrelWake();
});

}  // namespace

webport::webport()
{
    port::install(this);
}

webport::~webport()
{
    port::install(nullptr);
}

void webport::sleep(int timeout)
{
    // The sound device pauses once quiet, looked at from here as the page has no threads.
    if (session::dxsound) {
        if (const int look = session::dxsound->rest(); look >= 0)
            timeout = std::min(timeout, look);
    }
    // The events the page hands over are posted work already: with nothing to wait for, the loop
    // goes on without giving up the thread.
    if (timeout > 0)
        pagesleep(timeout);
}

void webport::wake()
{
    pagewake();
}
