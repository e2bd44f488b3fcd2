// SPDX-License-Identifier: GPL-3.0-or-later
// The device as a front end without a window system runs it: the main screen, the data-entry
// dialog and the screen review as a stack of windows, the keys going to the top one, one at a
// time, as the desktop's windows take them. What is shown goes to a frontview: the terminal, the
// web page, or nothing for the script driver.
#pragma once

#include "device/entry.h"
#include "device/keyhold.h"
#include "device/review.h"
#include "device/session.h"
#include "runtime/input.h"
#include "script/keynames.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// What the front end shows; every call comes after the change it tells of.
class frontview {
public:
    virtual ~frontview() = default;
    // A print's text was written to the screen.
    virtual void printed(const std::string& cp1250) { (void)cp1250; }
    // The data-entry dialog showed, changed its text or caret, or closed.
    virtual void entryshown() {}
    virtual void entrychanged() {}
    virtual void entryhidden(bool accepted) { (void)accepted; }
    // INKEY$ handed the program a key (code page 1250).
    virtual void keytaken(const std::string& key) { (void)key; }
    // The review opened, moved its caret, or closed.
    virtual void reviewshown() {}
    virtual void reviewchanged() {}
    virtual void reviewhidden() {}
    // The core's requests of the windows around the device (device/session.h's sessionhost): the
    // texts of the interface language, the settings just loaded, the menu's state; a front end
    // without settings dialogs answers false, as its menu never asks for them.
    virtual void showtexts() {}
    virtual void settingsloaded() {}
    virtual void menuchanged() {}
    virtual bool voicedialog() { return false; }
    virtual bool soundsdialog(sessionhost::soundchoice& choice) { (void)choice; return false; }
    virtual bool languagedialog(bool& changed) { (void)changed; return false; }
    // The screen's look changed (sessionhost::lookchanged), and the About box (showcommand).
    virtual void lookchanged() {}
    virtual void showcommand(menu::command c) { (void)c; }
    // Whether it tells of keys coming up (sessionhost::keyreleases).
    virtual bool keyreleases() const { return true; }
};

class frontdevice : public sessionhost, public inputdialoghost, public entryhost {
public:
    using window = devicewindow;

    explicit frontdevice(frontview& view);
    ~frontdevice() override;
    frontdevice(const frontdevice&) = delete;
    frontdevice& operator=(const frontdevice&) = delete;

    // A key going down or coming up in the window to, which was the top one when the key was
    // sent (a window that has closed meanwhile, or whose closing has begun, hands a press to the
    // window the keyboard goes to; a release goes where its press went). A key that arrives
    // while another key's handler of its window runs is held and handled, in order, once that
    // handler has returned; a held key press cuts off the speech and the note at once.
    void key(const devicekey& k, bool press, window to);
    // Program > Start, posted so that the run goes on inside the loop's waits.
    void start();
    // Closes the data-entry dialog without OK, as its close box does.
    void closeentry();
    window top() const { return windows.back(); }
    // The data-entry dialog is showing.
    bool entryshown() const { return entryopen; }
    // The review is sounding its opening or closing signal.
    bool reviewsignalling() const { return review.signalling; }
    // Showings of the data-entry dialog so far.
    int showings() const { return shown; }
    // The front end's loop has been asked to end.
    bool quitting() const { return leaving; }
    // Waits, handling events, until done(), the loop is asked to end or the program ends: the
    // modal loop of the device's windows and of the front end's own (its boxes and dialogs).
    void modal(const std::function<bool()>& done);
    // Runs when a run has finished (failed: an error escaped it).
    std::function<void(bool failed)> onrunfinished;

    // The core's requests.
    void showtexts() override { view.showtexts(); }
    void settingsloaded() override { view.settingsloaded(); }
    void menuchanged() override { view.menuchanged(); }
    bool voicedialog() override { return view.voicedialog(); }
    bool soundsdialog(soundchoice& choice) override { return view.soundsdialog(choice); }
    bool languagedialog(bool& changed) override { return view.languagedialog(changed); }
    void showcommand(menu::command c) override { view.showcommand(c); }
    void lookchanged() override { view.lookchanged(); }
    bool keyreleases() const override { return view.keyreleases(); }
    void closewindow() override;
    void closemodals() override;
    void quit() override;
    void runfinished(bool failed) override;
    void openreview() override;
    void endprogram() override;
    void confirm() override;
    void prepare() override;
    bool showmodal() override;
    std::string text() const override;

private:
    struct pendingkey {
        devicekey k;
        bool press;
        window to;
    };
    void handle(const pendingkey& p);
    // Carries out the menu item whose accelerator the key is; false when it is none.
    bool menukey(const pendingkey& p);
    // Posts the menu items whose accelerators were pressed, once no window is open over the main one.
    void rundeferred();
    void push(window w);
    void pop(window w);
    // The window is open, its closing perhaps begun.
    bool stacked(window w) const;
    // The window's closing has begun: it takes no more key presses.
    bool closing(window w) const;
    // Where key presses go: the top window whose closing has not begun.
    window keyboard() const;
    void mainkey(const pendingkey& p);
    void entrykey(const pendingkey& p);
    void reviewkey(const pendingkey& p);

    // The review's window: a window of the stack.
    struct reviewer : reviewwindow {
        frontdevice& d;
        explicit reviewer(frontdevice& owner) : d(owner) {}
        void present() override;
        void runmodal() override;
        bool isopen() const override;
    };

    frontview& view;
    reviewer review{*this};
    std::vector<window> windows{window::main};
    // Each window's keys, one at a time.
    keyhold turns[3];
    // The window each key held down went to, for its release.
    std::map<int, window> pressedto;
    bool leaving = false;
    int shown = 0;
    // The entry's showing: open, and closed with OK.
    bool entryopen = false;
    bool entryaccepted = false;
    bool reviewopen = false;
    // The modal loops running, and the menu items waiting for them to end.
    int modals = 0;
    std::vector<menu::command> deferred;
};
