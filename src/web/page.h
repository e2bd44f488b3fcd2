// SPDX-License-Identifier: GPL-3.0-or-later
// The web page as the core sees it: what the device shows goes out to the page's script (the
// screen's lines and output position, the entry, the review, the menu's state, boxes), and what
// the user does comes in through the functions the module exports (exports.cpp), each handed to
// the loop as posted work so that it runs on the core's side of the one await.
#pragma once

#include "webport.h"

#include "front/device.h"

#include <string>

class webview : public frontview {
public:
    webview();
    ~webview() override;
    webview(const webview&) = delete;
    webview& operator=(const webview&) = delete;

    // Lets the page answer port's boxes, and sends the screen as it changes.
    void attach(frontdevice& device, webport& port);

    void printed(const std::string& cp1250) override;
    void entryshown() override;
    void entrychanged() override;
    void entryhidden(bool accepted) override;
    void reviewshown() override;
    void reviewchanged() override;
    void reviewhidden() override;
    void showtexts() override;
    void menuchanged() override;
    bool voicedialog() override;
    bool soundsdialog(sessionhost::soundchoice& choice) override;
    bool languagedialog(bool& changed) override;
    void settingsloaded() override;
    void lookchanged() override;
    void showcommand(menu::command c) override;

    // The page answered the box that shows.
    void boxanswered() { boxopen = false; }
    // The page closed the settings dialog that shows, with OK (accepted) or not; on and also
    // are its two switches (the sounds dialog's).
    void dialoganswered(bool accepted, bool on, bool also);

private:
    void box(const std::string& text, bool error);
    void sendscreen();
    // Waits, handling events, until the settings dialog is answered; true when with OK.
    bool dialog();

    frontdevice* device = nullptr;
    webport* port = nullptr;
    bool boxopen = false;
    // The settings dialog's answer: -1 while it shows, then 0 or 1 (OK); its switches.
    int answer = 0;
    bool switches[2] = {false, false};
};

// The device and view of the page's interactive run, for the exported functions; null in a
// scripted run, which takes nothing from the page.
extern frontdevice* pagedevice;
extern webview* pageview;
