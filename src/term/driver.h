// The terminal edition's script driver: plays a script into the device from the loop's turns,
// never blocking, so it keeps working inside the program's nested waits and modal windows. Keys
// are posted to the loop and delivered there, as a window system delivers them.
#pragma once

#include "device.h"
#include "termport.h"

#include "script/script.h"

#include <chrono>
#include <deque>
#include <vector>

class termdriver {
public:
    termdriver(termdevice& device, termport& port, std::vector<scriptaction> actions);
    ~termdriver();
    termdriver(const termdriver&) = delete;
    termdriver& operator=(const termdriver&) = delete;

    // Chooses Program > Start and begins feeding the script.
    void start();
    // 0: every run ended and the script was used up; 1: the script ran out while the program
    // still waited for input, or no run was left for the actions; 3: an error escaped a run or
    // the ending showed an error box.
    int exitcode() const { return code; }

private:
    void tick();
    bool step(const scriptaction& a);
    void finish(int status);
    void choosestart();
    void send(const devicekey& k);
    void sendchord(const std::string& dots);
    // Keys posted and not yet delivered.
    bool inflight() const { return posting > 0; }
    // The review is open and every key sent has been handled: the program waits in it.
    bool reviewwaiting() const;
    bool dialogready() const;
    // The time until the idle action is over; -1 when not idling.
    int idleleft() const;

    termdevice& device;
    termport& port;
    std::deque<scriptaction> actions;
    int code = 0;
    int posting = 0;
    bool finishing = false;
    bool runactive = false;
    bool failed = false;
    bool ticking = false;
    int usedshowings = 0;
    int emptyreads = 0;
    int keymark = -1;
    int donemark = -1;
    bool idling = false;
    std::chrono::steady_clock::time_point idleend;
};
