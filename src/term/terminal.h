// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal that the edition plays in: raw mode for single keys (restored at the end, also
// after SIGTERM, SIGHUP and SIGINT, which end the program as Exit does), and the view: the game's
// output as lines broken between words at the terminal's width, a one-key answer shown after its
// question, the entry and the review in rows of their own below them, edited in place with the
// cursor at their caret, boxes answered with Enter. A resize redraws the screen at the new width.
#pragma once

#include "charset.h"
#include "keydecoder.h"
#include "live.h"
#include "termport.h"

#include "front/device.h"

#include <deque>
#include <memory>
#include <string>
#include <termios.h>
#include <vector>

class terminal : public frontview {
public:
    // The terminal on standard input and output, in raw mode, its text in set; nothing, and a
    // reason in error, when its mode cannot be set.
    static std::unique_ptr<terminal> open(const charset& set, std::string& error);
    ~terminal() override;
    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;

    // Reads the keys into device through port's loop, shows port's boxes and follows resizes.
    void attach(frontdevice& device, termport& port);
    // Once the interface language is known: says so when the terminal is narrower than the
    // game's screen.
    void begin();
    // A line of the program's own (UTF-8) above the rows being edited.
    void notice(const std::string& utf8);
    // The terminal back in the mode it was found in, the cursor on a fresh line.
    void restore();
    // Writes what was gathered since the last time. The output goes out when the program stops
    // to wait (the loop's sleep, a pause) in one write, so that a console screen reader finds the
    // lines and the prompt after them as one change of the screen, as a user reads them.
    void flush();

    void printed(const std::string& cp1250) override;
    void keytaken(const std::string& key) override;
    void entryshown() override;
    void entrychanged() override;
    void entryhidden(bool accepted) override;
    void reviewshown() override;
    void reviewchanged() override;
    void reviewhidden() override;
    // A terminal delivers no key releases.
    bool keyreleases() const override { return false; }

private:
    explicit terminal(const charset& set);
    void readkeys();
    void deliver(const devicekey& k);
    void box(const std::string& text, bool error);
    void resized();
    // Gathers code page 1250 text and control sequences for the next flush.
    void write(const std::string& cp1250);
    // The output line, the entry and the review as rows, and the cursor among them.
    struct layout {
        std::vector<std::string> rows;
        std::size_t row, column;
    };
    layout laidout() const;
    void render();
    // The output line ends: its rows stay on the screen.
    void endline();
    // A line of text above the rows being edited.
    void above(const std::string& cp1250);
    void remember(const std::string& line);
    std::size_t queriedwidth() const;

    charset set;
    liverows live;
    keydecoder decoder;
    termios saved{};
    bool raw = false;
    bool gone = false;
    std::string gathered;
    frontdevice* device = nullptr;
    termport* port = nullptr;
    std::size_t width = 80;
    // The output line not yet ended, and the column the game's screen has reached on it.
    std::string current;
    std::size_t column = 0;
    bool entryopen = false;
    bool reviewopen = false;
    // The ended lines, for a redraw.
    std::deque<std::string> history;
    bool boxopen = false;
};
