// SPDX-License-Identifier: GPL-3.0-or-later
// The script driver of the front ends without a window system: the shared driver logic
// (script/player.h) acting on their windows. Keys are posted to the loop and delivered there, as
// a window system delivers them, and the player takes its turn at the end of every wait.
#pragma once

#include "device.h"
#include "loop.h"

#include "script/player.h"

#include <chrono>
#include <vector>

class frontdriver : public scriptstage {
public:
    frontdriver(frontdevice& device, frontloop& port, std::vector<scriptaction> actions, const char* program);
    ~frontdriver() override;
    frontdriver(const frontdriver&) = delete;
    frontdriver& operator=(const frontdriver&) = delete;

    // Chooses Program > Start and begins feeding the script.
    void start() { player.start(); }
    int exitcode() const { return player.exitcode(); }

    bool entryshown() const override { return device.entryshown(); }
    int showings() const override { return device.showings(); }
    bool inflight() const override { return posting > 0; }
    bool reviewshown() const override { return device.top() == frontdevice::window::review; }
    bool reviewsignalling() const override { return device.reviewsignalling(); }
    bool running() const override;
    void type(const std::string& text) override;
    void closeentry() override { device.closeentry(); }
    void press(const std::string& k) override;
    void chord(const std::string& dots) override;
    void choosestart() override { device.start(); }
    void idle(int ms) override;
    void finish() override;

private:
    // Posts the keys' presses, then their releases, to the window that takes the keys now.
    void send(const std::vector<devicekey>& keys);
    // The time until the idle action is over; -1 when not idling.
    int idleleft() const;

    frontdevice& device;
    frontloop& port;
    scriptplayer player;
    int posting = 0;
    bool ticking = false;
    bool idling = false;
    std::chrono::steady_clock::time_point idleend;
};
