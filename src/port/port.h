// SPDX-License-Identifier: GPL-3.0-or-later
// The port between the core and the front end that runs it. The core (the runtime and the
// carried program, the speech service, the text tables, the device's behaviour) uses no toolkit:
// what it needs of the world outside it asks here, and a front end (the Qt desktop, the terminal,
// a test) answers by installing one frontend before the core runs. Everything the core waits for
// goes through wait(), the one place where it blocks.
//
// The whole contract, the one index of it: everything else a front end supplies or calls is
// declared, and documented, at the place named here.
//
// A front end supplies:
// - the loop: port::frontend below (waits, posted work, the note timer, boxes);
// - the windows around the device, as one block: sessionhost (device/session.h: the texts, the
//   settings and the look shown, the menu's state, the settings dialogs, closing the windows,
//   leaving the loop, About); the entry dialog: inputdialoghost and oninkeyempty
//   (runtime/input.h), entryhost and devicehost for what a key asks of it (device/entry.h,
//   device/host.h); the review's window: reviewwindow (device/review.h). The toolkit-free
//   front ends get all of these from frontdevice (front/device.h) and supply a frontview;
// - what it draws, told by: screen::onchange (runtime/screen.h, the screen's lines),
//   vdrcommands::onprinted (runtime/vdrcommands.h, each print), sessionhost::lookchanged (the
//   zoom and contrast, device/look.h), voicechoice::onchange and onactive (speech/voicechoice.h,
//   the voice dialog); it reads entrydialog:: (the entry's text and caret), screenreview:: (the
//   review's copy and caret) and menu:: (device/menu.h);
// - its speech engines: usespeechengines (speech/engines.h) with its own (engines/engines.h on a
//   desktop or terminal, web/speech/webengines.h on the page), or sapi4::registerclasses and
//   sapi5::registerclass for a test's;
// - its sound output: platform/sound.h, or session::soundless for none;
// - where ram.dat and the settings file lie (platform/places.h, settings::settingsfile), which
//   the core reads and writes as files (the page keeps them in the browser's storage between
//   visits), and its clock (platform/clock.h).
// A front end calls: start-up and shutdown (script/edition.h, session::FormCreate,
// session::makevoices, session::closerequested); the keys: each window's taken one at a time
// through device/keyhold.h, the main window's by FormKeyDown, FormKeyPress and FormKeyUp
// (device/mainkeys.h), the entry's by entrykeydown, inputeditKeyUp and inputeditEnter
// (device/entry.h), the review's by virtualscrmemoKeyDown, movereview and virtualscrmemoKeyUp,
// openreview (device/review.h); the menu's items and accelerators by menu::run; a memory image
// picked from a file by takememoryfile (device/memoryfile.h).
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
