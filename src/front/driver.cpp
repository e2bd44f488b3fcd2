// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include "device/braille.h"
#include "device/session.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "runtime/input.h"

#include <cctype>

frontdriver::frontdriver(frontdevice& d, frontloop& p, std::vector<scriptaction> a, const char* program)
    : device(d), port(p), player(*this, std::move(a), program)
{
    device.onrunfinished = [this](bool error) { player.runfinished(error); };
    oninkeyempty([this] { player.emptyinkey(); });
    // Every box is answered as soon as it shows (it has been traced); an error box that the
    // ending shows fails the play.
    port.box = [this](const std::string&, bool error) {
        if (player.finishing() && error)
            player.errorbox();
    };
    port.turn = [this] {
        // The turns never nest: a key posted by one may wait inside a turn of its own.
        if (ticking)
            return;
        if (idling && idleleft() == 0) {
            idling = false;
            player.idleover();
        }
        ticking = true;
        player.tick();
        ticking = false;
    };
    port.nextturn = [this] { return idleleft(); };
}

frontdriver::~frontdriver()
{
    port.turn = nullptr;
    port.nextturn = nullptr;
    port.box = nullptr;
    oninkeyempty(nullptr);
    device.onrunfinished = nullptr;
}

bool frontdriver::running() const
{
    return session::running;
}

int frontdriver::idleleft() const
{
    if (!idling)
        return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(idleend - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

void frontdriver::send(const std::vector<devicekey>& keys)
{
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

void frontdriver::type(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        codepage::nextutf8(text, i);
        send({typedkey(text.substr(start, i - start))});
    }
    send({namedkey("Enter")});
}

void frontdriver::press(const std::string& k)
{
    send({namedkey(k)});
}

void frontdriver::chord(const std::string& dots)
{
    std::vector<devicekey> keys;
    if (dots == "space")
        keys.push_back(namedkey("Space"));
    else
        for (char d : dots) {
            const char letter = braille::dotkeys[d - '1'];
            keys.push_back({letter, 0, std::string(1, static_cast<char>(std::tolower(letter)))});
        }
    send(keys);
}

void frontdriver::idle(int ms)
{
    idling = true;
    idleend = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

void frontdriver::finish()
{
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
