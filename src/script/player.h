// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's logic, the same for every front end: which of the script's actions can
// be carried out now, when the play is over and with what exit status. A front end's driver
// gives it a stage to act on and lets it take a turn often, from its loop and never blocking, so
// it keeps working inside the program's nested waits and modal windows.
#pragma once

#include "script.h"

#include <deque>
#include <string>
#include <vector>

// What a driver acts on and looks at in its front end.
class scriptstage {
public:
    virtual ~scriptstage() = default;
    // The data-entry dialog is showing, and the showings it has had.
    virtual bool entryshown() const = 0;
    virtual int showings() const = 0;
    // Keys have been sent and not yet delivered.
    virtual bool inflight() const = 0;
    // The review is showing, and it sounds its opening or closing signal.
    virtual bool reviewshown() const = 0;
    virtual bool reviewsignalling() const = 0;
    // A run goes on.
    virtual bool running() const = 0;
    // Whether the window that takes the keys now (the entry: the data-entry dialog) may take
    // them; where windows are activated, only once the activation has come.
    virtual bool ready(bool entry)
    {
        (void)entry;
        return true;
    }
    // Answers a message box that is waiting; true when there was one.
    virtual bool answerbox() { return false; }
    // Types text (UTF-8) into the data-entry dialog's edit box as key presses, then Enter.
    virtual void type(const std::string& text) = 0;
    // Closes the data-entry dialog without OK.
    virtual void closeentry() = 0;
    // Presses and releases the key named k (validkey()'s forms) where the keys go.
    virtual void press(const std::string& k) = 0;
    // Presses the dot keys of dots one after another, then releases them in the same order.
    virtual void chord(const std::string& dots) = 0;
    // Program > Start, so that the run goes on inside the loop.
    virtual void choosestart() = 0;
    // Lets ms milliseconds pass with no turns, then calls the player's idleover().
    virtual void idle(int ms) = 0;
    // Ends the program as a user would, closing what is open, and leaves.
    virtual void finish() = 0;
};

class scriptplayer {
public:
    // program: the name that the messages on standard error begin with.
    scriptplayer(scriptstage& stage, std::vector<scriptaction> actions, std::string program);

    // Chooses Program > Start.
    void start();
    // One turn: carries out what actions it can, or finishes the play.
    void tick();
    // What the stage tells: a run has finished (failed: an error escaped it); INKEY$ found no
    // key; the idle time is over; the ending showed an error box.
    void runfinished(bool failed);
    void emptyinkey() { ++emptyreads; }
    void idleover() { idling = false; }
    void errorbox() { code = 3; }

    bool finishing() const { return ending; }
    // 0: every run ended and the script was used up; 1: the script ran out while the program
    // still waited for input, or no run was left for the actions; 3: an error escaped a run or
    // the ending showed an error box.
    int exitcode() const { return code; }

private:
    bool step(const scriptaction& a);
    void finish(int status);
    void choosestart();
    bool entryready() const { return stage.entryshown() && stage.showings() > usedshowings; }
    // The review is showing and every key sent has been delivered: the program waits in it,
    // reading keys as INKEY$ would.
    bool reviewwaiting() const { return stage.reviewshown() && !stage.reviewsignalling() && !stage.inflight(); }

    scriptstage& stage;
    std::deque<scriptaction> actions;
    std::string program;
    int code = 0;
    bool ending = false;
    bool runactive = false;
    bool failed = false;
    bool idling = false;
    // Showings of the data-entry dialog used by an action.
    int usedshowings = 0;
    // Empty INKEY$ reads seen, and the count when the head `key` action began waiting.
    int emptyreads = 0;
    int keymark = -1;
    // Empty INKEY$ reads seen when the script was used up.
    int donemark = -1;
};
