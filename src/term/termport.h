// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal edition's answer to the core's port: its loop sleeps in one poll() over the
// terminal's input and a pipe that wakes it for work posted from other threads or for a signal.
#pragma once

#include "front/loop.h"

#include <functional>

class termport : public frontloop {
public:
    termport();
    ~termport() override;

    // A file descriptor to watch (the terminal's input; -1: none) and what to do when it can be
    // read.
    void watch(int fd, std::function<void()> readable);
    // From now on SIGTERM, SIGHUP and SIGINT call ending() and SIGWINCH resized(), from the loop;
    // SIGPIPE is ignored, so a reader gone away is a failed write.
    void catchsignals();
    std::function<void()> ending;
    std::function<void()> resized;
    // Called each time before the loop sleeps, or looks for events without sleeping.
    std::function<void()> beforesleep;

protected:
    void sleep(int timeout) override;
    void wake() override;

private:
    int wake_[2] = {-1, -1};
    int watched = -1;
    std::function<void()> onreadable;
};
