// SPDX-License-Identifier: GPL-3.0-or-later
// The device as a whole, free of any window: start-up, running the hosted program from
// Program > Start, the endings, and the menu's commands with the state the menu shows. A front
// end installs a sessionhost, shows the state below after each menuchanged(), and forwards its
// menu commands and its main window's closing here.
#pragma once

#include "host.h"
#include "menu.h"

#include "runtime/positions.h"

#include <functional>
#include <memory>
#include <string>

class TDXSound;
class TDXWaveList;

// What the device asks of the front end around it besides the keys' requests.
class sessionhost : public devicehost {
public:
    // The interface language is loaded: show the texts of the menu and the windows.
    virtual void showtexts() = 0;
    // The settings are read (the look among them): the front end shows them.
    virtual void settingsloaded() = 0;
    // The state the menu shows (below) has changed.
    virtual void menuchanged() = 0;
    // Shows the voice dialog modally, the focus on its list; true when it closed with OK.
    virtual bool voicedialog() = 0;
    // Shows the sounds dialog modally with the two switches of choice and the volume in force
    // (sound::sndvolume, which its slider sets as it moves); true when it closed with OK, choice
    // then holding the switches as left. shown receives the volume as the dialog showed it,
    // which a cancel goes back to.
    struct soundchoice {
        bool voice;
        bool sounds;
        int shown;
    };
    virtual bool soundsdialog(soundchoice& choice) = 0;
    // Shows the language dialog modally at the language in force (a language picked is in force
    // at once); true when it closed with OK, changed telling whether it closed on another
    // language than it opened on.
    virtual bool languagedialog(bool& changed) = 0;
    // Closes the main window as its close box does: the front end then calls closerequested().
    virtual void closewindow() = 0;
    // Closes every modal window that is open, so that the waits inside them end.
    virtual void closemodals() = 0;
    // Leaves the front end's loop once the waits of a run in progress have unwound.
    virtual void quit() = 0;
    // A run has finished (after "ready") or an error escaped it (failed).
    virtual void runfinished(bool failed) = 0;
    // The screen's look (device/look.h) has changed: the front end draws the screen in it.
    virtual void lookchanged() {}
    // The menu's About item: the front end shows its box. A front end without one does nothing.
    virtual void showcommand(menu::command c) { (void)c; }
    // Whether the front end tells the device when a key comes up: the braille keyboard's chords
    // need it, so a terminal, which does not, goes without that item.
    virtual bool keyreleases() const { return true; }
    // Asks the user for a file to save a position to (save) or to load one from, as the front
    // end can; false when it cannot or the user gave none. A front end without a way to choose
    // files says so with choosesfiles().
    virtual bool choosefile(bool save, std::string& file)
    {
        (void)save;
        (void)file;
        return false;
    }
    virtual bool choosesfiles() const { return false; }
};

namespace session {

// What the menu shows: Start, Sounds, Environment, Use SAPI 5 and Help are usable while no run
// goes on; Voice is usable when voiceitem says so; the SAPI 5 item is there once the engines
// have been looked for; two items carry check marks.
extern bool running;
extern bool voiceitem;
extern bool sapi5item;
extern bool sapi5checked;
extern bool braillechecked;
// The main window's title: the executable's name and the program's title.
extern std::string caption;
// Start-up ended the program (the wave bank is missing): no window is shown.
extern bool startupended;
// The program stopped itself with a message (a stored voice that no longer exists).
extern bool halted;
// The ending has run: the main window may close without more ado.
extern bool closed;
// The front end wants no sound output: notes and clicks are left out (set before start-up).
extern bool soundless;
// The hosted program that Program > Start runs (the translated runprog), given at start-up.
extern std::function<void()> program;
// The sound output and its wave bank, from start-up to the ending.
extern std::unique_ptr<TDXSound> dxsound;
extern std::unique_ptr<TDXWaveList> wavelist;

// Installs the front end's host (nullptr: none; the caller keeps it alive).
void sethost(sessionhost* h);
// Tells the front end that the menu's state has changed.
void menuchanged();
// The front end's own menu item (device/menu.h), About: carried out.
void showcommand(menu::command c);
// The look has changed: it is stored, and the front end draws it and the menu's check mark.
void lookchanged();
// Whether the front end tells the device when a key comes up (sessionhost::keyreleases).
bool keyreleases();
// Back to the start: no run, nothing checked, the sound objects released.
void reset();

// Start-up: the interface language, the engines, the settings, ram.dat, the sound output and
// the wave bank (without sounds.dat it says so and ends the program), the braille table and
// the key names. executable names the main window, and hosted is the program that Program >
// Start runs. An error is shown and stops start-up.
// program: the hosted program's layout, whose positions are kept in the state folder (nullptr:
// none kept).
void FormCreate(const std::string& executable, std::function<void()> hosted,
                const positions::layout* program = nullptr);
// Makes the voices once the windows exist (the voice list follows the stored setting); their
// failures are shown in the error box.
void makevoices();
// Releases them at the end, before the engines' connections close.
void closevoices();
// Program > Start: makes the voice ready, runs program, then prints "ready"; does nothing while
// a run goes on.
void StartsubmenuClick(const std::function<void()>& program);
// Program > Exit: after a run, ram.dat is written and the window closes; during one the program
// ends at once.
void exitsubmenuClick();
// The game's positions: the run goes on from the one kept; one prompt further back; the one kept
// to a file and a file's into the one kept, the front end asking for the file.
void continueClick();
void gobackClick();
void savepositionClick();
void loadpositionClick();
bool choosesfiles();
// Settings commands: the SAPI 5 voice and the braille keyboard switch on and off with their two
// notes; the voice dialog.
void usesapi5submenuClick();
void braillekeyboarditemClick();
void VoicesubmenuClick();
// The sounds dialog: the voice allowed (a voice list made when it becomes allowed), the device's
// sounds, their volume; the volume goes back to what it was when cancelled.
void soundssubmenuClick();
// The language dialog: a language chosen is stored, and a change is said to take full effect at
// the next start.
void environmentsubmenuClick();
// How the speaking is shared with a screen reader, stored.
void sharingitemClick(int mode);
// The main window is asked to close: false when it must stay (ram.dat could not be written,
// which is shown); otherwise the ending has run and the front end leaves its loop.
bool closerequested();

// Ends the program at once from inside a run: ram.dat is written, the sound objects are
// released and every wait unwinds.
void endprocess();
// Ends the program at once without writing ram.dat (a stored voice that no longer exists);
// throws runaborted to leave the code that found it.
[[noreturn]] void haltprogram();
// Releases the sound objects; nothing sounds from then on.
void freesound();

}  // namespace session

// "game - Vandrel Basic Interpreter": the executable's file name without its last extension,
// " - " and the program's title.
std::string windowcaption(const std::string& executable, const std::string& title);
