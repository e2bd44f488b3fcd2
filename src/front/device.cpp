// SPDX-License-Identifier: GPL-3.0-or-later
#include "device.h"

#include "device/boxes.h"
#include "device/mainkeys.h"
#include "device/menu.h"
#include "device/review.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "port/port.h"
#include "runtime/positions.h"
#include "runtime/sound.h"
#include "runtime/vdrcommands.h"
#include "speech/service.h"

#include <algorithm>

namespace {

// Each step of a key runs on its own: its error is shown and the next step goes on.
void step(const std::function<void()>& f)
{
    guarded(f);
}

}  // namespace

frontdevice::frontdevice(frontview& v) : view(v)
{
    for (window w : {window::main, window::entry, window::review})
        turns[static_cast<int>(w)].onhold = [w] { cutoff(w); };
    session::sethost(this);
    setinputdialog(this);
    vdrcommands::onprinted([this](const std::string& text, std::uint8_t) { view.printed(text); });
    oninkeytaken([this](const std::string& key) { view.keytaken(key); });
    // A run that goes on from a position shows the screen as it was there, row by row.
    positions::onresumed([this](const positions::position& p) {
        for (const std::string& row : p.screen)
            if (!row.empty())
                view.printed(row.substr(0, row.find_last_not_of(' ') + 1));
    });
}

frontdevice::~frontdevice()
{
    vdrcommands::onprinted(nullptr);
    positions::onresumed(nullptr);
    oninkeytaken(nullptr);
    setinputdialog(nullptr);
    session::sethost(nullptr);
}

bool frontdevice::stacked(window w) const
{
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

bool frontdevice::closing(window w) const
{
    return (w == window::entry && !entryopen) || (w == window::review && !reviewopen);
}

frontdevice::window frontdevice::keyboard() const
{
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!closing(*it))
            return *it;
    return window::main;
}

void frontdevice::key(const devicekey& k, bool press, window to)
{
    window w = to;
    if (press) {
        // A window that has closed, or whose closing has begun (Enter typed in the entry, Escape
        // in the review, a moment before this key), takes no more keys: a key typed ahead goes
        // where the keyboard goes next.
        if (!stacked(to) || closing(to))
            w = keyboard();
        pressedto[k.code] = w;
    } else {
        // A release goes where its press went, while that window is there.
        const auto it = pressedto.find(k.code);
        if (it != pressedto.end()) {
            w = it->second;
            pressedto.erase(it);
        }
        if (!stacked(w))
            w = keyboard();
    }
    turns[static_cast<int>(w)].take([&] { handle({k, press, w}); }, [this, k, press, w] { key(k, press, w); }, press);
}

void frontdevice::handle(const pendingkey& p)
{
    if (menukey(p))
        return;
    switch (p.to) {
    case window::main:
        mainkey(p);
        break;
    case window::entry:
        entrykey(p);
        break;
    case window::review:
        reviewkey(p);
        break;
    }
}

namespace {

// Runs a menu item from the loop, its error shown.
void postrun(menu::command c)
{
    port::post([c] { guarded([c] { menu::run(c); }); });
}

bool zooms(menu::command c)
{
    return c == menu::command::zoomin || c == menu::command::zoomout || c == menu::command::zoomreset;
}

// The menu item whose accelerator k is, as the desktop's menu takes it: in the main window every
// item's, in a window shown above it only the zoom's.
const menu::item* accelerator(const devicekey& k, bool main)
{
    for (const auto& i : menu::items()) {
        if (!main && !zooms(i.id))
            continue;
        for (const auto& name : i.keys) {
            const devicekey a = namedkey(name);
            if (a.code == k.code && a.mods == k.mods)
                return &i;
        }
    }
    return nullptr;
}

}  // namespace

bool frontdevice::menukey(const pendingkey& p)
{
    const menu::item* i = accelerator(p.k, p.to == window::main);
    // An item that cannot be used now lets its key through to the window, as a disabled
    // accelerator does on the desktop.
    if (!i || !menu::enabled(i->id) || !menu::visible(i->id))
        return false;
    // The item runs from the loop, not inside the window's key: Start's run would otherwise hold
    // every later key of the window. While a window of the device is open (a box, a dialog) an
    // item other than the zoom waits until it has closed, as the desktop delivers the key after it.
    if (p.press && zooms(i->id)) {
        postrun(i->id);
    } else if (p.press) {
        deferred.push_back(i->id);
        if (modals == 0)
            rundeferred();
    }
    return true;
}

void frontdevice::mainkey(const pendingkey& p)
{
    if (p.press) {
        keys::press(p.k.code);
        step([&] { FormKeyDown(p.k.code, p.k.mods, static_cast<sessionhost&>(*this)); });
        if (!p.k.character.empty())
            step([&] { FormKeyPress(p.k.character); });
    } else {
        keys::release(p.k.code);
        step([&] { FormKeyUp(p.k.code); });
    }
}

void frontdevice::entrykey(const pendingkey& p)
{
    if (p.press) {
        keys::press(p.k.code);
        // The terminal's line has no selection or clipboard of its own to edit with.
        entrykeydown(p.k.code, p.k.mods, p.k.character, *this, [] {}, step);
    } else {
        keys::release(p.k.code);
        step([&] { inputeditKeyUp(p.k.code, p.k.mods); });
    }
    if (entryopen)
        view.entrychanged();
}

void frontdevice::reviewkey(const pendingkey& p)
{
    if (!p.press) {
        keys::release(p.k.code);
        step([&] { virtualscrmemoKeyUp(p.k.code, p.k.mods & keys::ctrldown); });
        return;
    }
    keys::press(p.k.code);
    step([&] { virtualscrmemoKeyDown(p.k.code); });
    if (p.k.code == keys::escape) {
        reviewopen = false;
        return;
    }
    if (reviewmoves(p.k.code, p.k.mods)) {
        step([&] { movereview(p.k.code, p.k.mods); });
        view.reviewchanged();
    }
}

void frontdevice::start()
{
    postrun(menu::command::start);
}

void frontdevice::closeentry()
{
    entryopen = false;
}

void frontdevice::push(window w)
{
    // The main window losing the keyboard forgets the keys held down in it.
    if (top() == window::main)
        keys::clear();
    windows.push_back(w);
}

void frontdevice::pop(window w)
{
    if (const auto it = std::find(windows.rbegin(), windows.rend(), w); it != windows.rend())
        windows.erase(std::next(it).base());
}

void frontdevice::modal(const std::function<bool()>& done)
{
    ++modals;
    while (!done() && !leaving && !messages::ending())
        port::current().wait(true, 1000);
    if (--modals == 0)
        rundeferred();
}

void frontdevice::rundeferred()
{
    for (const menu::command c : deferred)
        postrun(c);
    deferred.clear();
}

void frontdevice::closewindow()
{
    session::closerequested();
}

void frontdevice::closemodals()
{
    entryopen = false;
    reviewopen = false;
}

void frontdevice::quit()
{
    leaving = true;
}

void frontdevice::runfinished(bool failed)
{
    if (onrunfinished)
        onrunfinished(failed);
}

void frontdevice::reviewer::present()
{
    d.push(window::review);
    d.reviewopen = true;
    d.view.reviewshown();
}

void frontdevice::reviewer::runmodal()
{
    d.modal([this] { return !d.reviewopen; });
    d.reviewopen = false;
    d.pop(window::review);
    d.view.reviewhidden();
}

bool frontdevice::reviewer::isopen() const
{
    return d.reviewopen;
}

void frontdevice::openreview()
{
    ::openreview(review);
}

void frontdevice::endprogram()
{
    guarded([] { session::endprocess(); });
}

void frontdevice::confirm()
{
    entryaccepted = true;
    entryopen = false;
}

void frontdevice::prepare()
{
    entryprepared();
}

bool frontdevice::showmodal()
{
    entryaccepted = false;
    entryopen = true;
    push(window::entry);
    ++shown;
    view.entryshown();
    // The edit box takes the focus as the dialog shows.
    guarded([] { inputeditEnter(); });
    modal([this] { return !entryopen; });
    entryopen = false;
    pop(window::entry);
    entryclosed();
    view.entryhidden(entryaccepted);
    return entryaccepted;
}

std::string frontdevice::text() const
{
    return entrydialog::text;
}
