// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's answer to the core's port: its loop sleeps on a promise of the page's, which an
// event (a key, a command, a speech or sound event, a posted piece of work) or the timeout
// settles. That await is the one place where the program gives the browser back its thread.
#pragma once

#include "front/loop.h"

class webport : public frontloop {
public:
    webport();
    ~webport() override;

protected:
    void sleep(int timeout) override;
    void wake() override;
};
