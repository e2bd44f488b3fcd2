// SPDX-License-Identifier: GPL-3.0-or-later
// The port between the core and the front end that runs it. The core (the runtime and the
// carried program, the speech service, the text tables, the device's behaviour) uses no toolkit:
// what it needs of the world outside it asks here, and a front end (the Qt desktop, the terminal,
// a test) answers by installing one frontend before the core runs. Everything the core waits for
// goes through wait(), the one place where it blocks.
//
// What else a front end gives the core, each documented where it is declared:
// - the windows around the device: sessionhost and devicehost (device/session.h, device/host.h),
//   entryhost (device/entry.h), inputdialoghost and oninkeyempty (runtime/input.h);
// - what it shows: the screen's lines (runtime/screen.h, screen::onchange), each print
//   (runtime/vdrcommands.h, vdrcommands::onprinted), the entry's text and caret (entrydialog::),
//   the review's copy and caret (screenreview::), the menu (device/menu.h), the voice
//   dialog's state (voicechoice::);
// - the speech engines (speech/engines.h usespeechengines with the front end's own, or
//   sapi4::registerclasses and sapi5::registerclass), the sound output and its wave bank (platform/sound.h,
//   session::soundless), where the files lie (platform/places.h, settings::settingsfile), the
//   clock (platform/clock.h).
// What a front end calls: start-up and shutdown (script/edition.h, session::FormCreate), the keys
// (FormKeyDown and the others of device/mainkeys.h, entrykeydown, the review's keys and
// openreview of device/review.h, each window's keys taken through device/keyhold.h), the menu's
// items and accelerators (menu::run) and the main window's closing (device/session.h).
#pragma once

#include <functional>
#include <string>

namespace port {

class frontend {
public:
    virtual ~frontend() = default;

    // Handles every event that has arrived (the user's keys and the window system's messages,
    // work handed over by post(), an expired timer) and returns; when block is true and none
    // was there, first sleeps until one arrives or ms milliseconds have passed. The core calls
    // it in a loop around the condition it waits for (a text heard, a key in the buffer, a note
    // at its end) and tests the condition again after each return, so an early return is
    // harmless; but a wait must sleep, never spin, and must not lose an event that arrives
    // while it goes to sleep.
    virtual void wait(bool block, int ms) = 0;

    // Hands work to the core's thread: callable from any thread (the speech engines' and the
    // sound device's threads call it); the work runs in posting order from within a later
    // wait(), and a wait that sleeps wakes for it. Work posted while the front end winds down
    // may be dropped.
    virtual void post(std::function<void()> work) = 0;

    // The note timer: expired runs once on the core's thread, from within a wait(), ms
    // milliseconds after the start. A start while one is pending replaces it; stoptimer()
    // takes a pending one back, so expired never runs after it.
    virtual void starttimer(int ms, std::function<void()> expired) = 0;
    virtual void stoptimer() = 0;

    // Shows text (UTF-8) in a message box, or in the error box when error is true, and returns
    // once the user has answered it. Meanwhile the front end goes on handling events as wait()
    // does; a box still open when the program ends is closed and returns.
    virtual void messagebox(const std::string& text, bool error) = 0;
};

// Installs the front end that the core uses from now on (nullptr: none). The caller keeps it
// alive while installed.
void install(frontend* f);
// The installed front end; throws std::logic_error when there is none, as a core that runs with
// no front end has nobody to wait for.
frontend& current();
// Whether a front end is installed.
bool installed();
// The installed front end's post(), callable from any thread; the work is dropped when no front
// end is installed (an engine's thread that outlives the front end's end).
void post(std::function<void()> work);

}  // namespace port
