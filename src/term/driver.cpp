#include "driver.h"

#include "device/braille.h"
#include "device/session.h"
#include "platform/messages.h"
#include "runtime/input.h"

#include <cctype>
#include <cstdio>

termdriver::termdriver(termdevice& d, termport& p, std::vector<scriptaction> a)
    : device(d), port(p), actions(a.begin(), a.end())
{
    device.onrunfinished = [this](bool error) {
        runactive = false;
        failed = failed || error;
    };
    oninkeyempty([this] { ++emptyreads; });
    // Every box is answered as soon as it shows (it has been traced); an error box that the
    // ending shows fails the run.
    port.box = [this](const std::string&, bool error) {
        if (finishing && error)
            code = 3;
    };
    port.turn = [this] { tick(); };
    port.nextturn = [this] { return idleleft(); };
}

termdriver::~termdriver()
{
    port.turn = nullptr;
    port.nextturn = nullptr;
    port.box = nullptr;
    oninkeyempty(nullptr);
    device.onrunfinished = nullptr;
}

void termdriver::start()
{
    choosestart();
}

void termdriver::choosestart()
{
    runactive = true;
    device.start();
}

int termdriver::idleleft() const
{
    if (!idling)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(idleend - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

bool termdriver::reviewwaiting() const
{
    return device.top() == termdevice::window::review && !device.reviewsignalling() && !inflight();
}

bool termdriver::dialogready() const
{
    return device.entryshown() && device.showings() > usedshowings;
}

void termdriver::send(const devicekey& k)
{
    const auto to = device.top();
    for (bool press : {true, false}) {
        ++posting;
        port.post([this, k, press, to] {
            --posting;
            device.key(k, press, to);
        });
    }
}

void termdriver::sendchord(const std::string& dots)
{
    std::vector<devicekey> keys;
    if (dots == "space")
        keys.push_back({32, 0, " "});
    else
        for (char d : dots) {
            const char letter = braille::dotkeys[d - '1'];
            keys.push_back({letter, 0, std::string(1, static_cast<char>(std::tolower(letter)))});
        }
    const auto to = device.top();
    for (bool press : {true, false})
        for (const auto& k : keys) {
            ++posting;
            port.post([this, k, press, to] {
                --posting;
                device.key(k, press, to);
            });
        }
}

void termdriver::tick()
{
    // The driver's steps never nest: a key it posted may wait inside a turn of its own.
    if (ticking || finishing)
        return;
    struct turn {
        bool& flag;
        explicit turn(bool& f) : flag(f) { flag = true; }
        ~turn() { flag = false; }
    } const inturn(ticking);
    if (idling) {
        if (idleleft() > 0)
            return;
        idling = false;
    }
    if (failed) {
        finish(3);
        return;
    }
    while (!actions.empty() && step(actions.front())) {
        actions.pop_front();
        if (idling)
            return;
    }
    // The keys sent last are answered before the driver looks at what the program does.
    if (inflight())
        return;
    if (!actions.empty()) {
        // An action that needs a running program can never be carried out once none runs.
        const auto w = actions.front().what;
        const bool needsrun = w == scriptaction::type || w == scriptaction::close ||
                              w == scriptaction::dialog || w == scriptaction::key;
        if (needsrun && !runactive && !session::running)
            finish(1);
        return;
    }
    if (!runactive) {
        finish(0);
        return;
    }
    // The script is used up while the program runs: once it waits for input, it is ended.
    if (donemark < 0) {
        donemark = emptyreads;
        return;
    }
    if (dialogready() || emptyreads > donemark || reviewwaiting())
        finish(1);
}

bool termdriver::step(const scriptaction& a)
{
    const bool keyaction =
        a.what == scriptaction::key || a.what == scriptaction::press || a.what == scriptaction::chord;
    // Keys wait until those before them have been handled (one may have opened a window) and
    // while the review sounds its opening or closing signal.
    if (keyaction && (inflight() || device.reviewsignalling()))
        return false;
    switch (a.what) {
    case scriptaction::type: {
        if (!dialogready())
            return false;
        usedshowings = device.showings();
        for (std::size_t i = 0; i < a.arg.size();) {
            const auto b = static_cast<unsigned char>(a.arg[i]);
            const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            send(typedkey(a.arg.substr(i, n)));
            i += n;
        }
        send(namedkey("Enter"));
        return true;
    }
    case scriptaction::close:
        if (!dialogready())
            return false;
        usedshowings = device.showings();
        device.closeentry();
        return true;
    case scriptaction::dialog:
        // Leaves the showing to the action after it, which types into the same dialog.
        return dialogready();
    case scriptaction::key:
        if (reviewwaiting()) {
            keymark = -1;
            send(namedkey(a.arg));
            return true;
        }
        if (keymark < 0)
            keymark = emptyreads;
        if (emptyreads <= keymark)
            return false;
        keymark = -1;
        send(namedkey(a.arg));
        return true;
    case scriptaction::press:
        send(namedkey(a.arg));
        return true;
    case scriptaction::chord:
        sendchord(a.arg);
        return true;
    case scriptaction::start:
        if (runactive || session::running)
            return false;
        choosestart();
        return true;
    case scriptaction::idle:
        idling = true;
        idleend = std::chrono::steady_clock::now() + std::chrono::milliseconds(a.ms);
        return true;
    }
    return true;
}

void termdriver::finish(int status)
{
    finishing = true;
    code = status;
    if (!actions.empty())
        std::fprintf(stderr, "vandrel-term: the program stopped with %zu script actions left (line %d)\n",
                     actions.size(), actions.front().line);
    // Closing the main window as a user would writes ram.dat and ends any run in progress; a
    // window still open would hold the ending, so it is closed first.
    port.post([this] {
        messages::requestend();
        device.closemodals();
        // A failed ending (ram.dat could not be written) leaves the window open: the driver
        // leaves all the same.
        session::closerequested();
        device.quit();
    });
}
