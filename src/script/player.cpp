// SPDX-License-Identifier: GPL-3.0-or-later
#include "player.h"

#include <cstdio>

scriptplayer::scriptplayer(scriptstage& s, std::vector<scriptaction> a, std::string name)
    : stage(s), actions(a.begin(), a.end()), program(std::move(name))
{
}

void scriptplayer::start()
{
    choosestart();
}

void scriptplayer::choosestart()
{
    runactive = true;
    stage.choosestart();
}

void scriptplayer::runfinished(bool error)
{
    runactive = false;
    failed = failed || error;
}

void scriptplayer::tick()
{
    if (ending || idling)
        return;
    if (stage.answerbox())
        return;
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
    if (stage.inflight())
        return;
    if (!actions.empty()) {
        // An action that needs a running program can never be carried out once none runs.
        const auto w = actions.front().what;
        const bool needsrun = w == scriptaction::type || w == scriptaction::close ||
                              w == scriptaction::dialog || w == scriptaction::key;
        if (needsrun && !runactive && !stage.running())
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
    if (entryready() || emptyreads > donemark || reviewwaiting())
        finish(1);
}

// Carries out the head action if it can; false while it has to wait.
bool scriptplayer::step(const scriptaction& a)
{
    // A key goes where the keys go once the keys before it have been delivered (one of them may
    // have opened a window), and not while the review sounds its opening or closing signal.
    const bool keyaction =
        a.what == scriptaction::key || a.what == scriptaction::press || a.what == scriptaction::chord;
    if (keyaction && (stage.inflight() || stage.reviewsignalling() || !stage.ready(false)))
        return false;
    switch (a.what) {
    case scriptaction::type:
        if (!entryready() || !stage.ready(true))
            return false;
        usedshowings = stage.showings();
        stage.type(a.arg);
        return true;
    case scriptaction::close:
        if (!entryready())
            return false;
        usedshowings = stage.showings();
        stage.closeentry();
        return true;
    case scriptaction::dialog:
        // Leaves the showing to the action after it, which types into the same dialog.
        return entryready();
    case scriptaction::key:
        if (reviewwaiting()) {
            keymark = -1;
            stage.press(a.arg);
            return true;
        }
        if (keymark < 0)
            keymark = emptyreads;
        if (emptyreads <= keymark)
            return false;
        keymark = -1;
        stage.press(a.arg);
        return true;
    case scriptaction::press:
        stage.press(a.arg);
        return true;
    case scriptaction::chord:
        stage.chord(a.arg);
        return true;
    case scriptaction::start:
        if (runactive || stage.running())
            return false;
        choosestart();
        return true;
    case scriptaction::idle:
        idling = true;
        stage.idle(a.ms);
        return true;
    }
    return true;
}

void scriptplayer::finish(int status)
{
    ending = true;
    code = status;
    if (!actions.empty())
        std::fprintf(stderr, "%s: the program stopped with %zu script actions left (line %d)\n", program.c_str(),
                     actions.size(), actions.front().line);
    stage.finish();
}
