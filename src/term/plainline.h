// SPDX-License-Identifier: GPL-3.0-or-later
// The plain line mode, for a terminal that takes no control sequences (TERM=dumb: Emacs' shell,
// a braille terminal on a serial line) and for standard input or output that is no terminal (a
// pipe, expect): the game's output as plain lines in the locale's character set, with no
// control sequences and no blanks at their ends. An entry takes one input line; a one-key
// question takes the first character of one (an empty line: Enter). Lines that come early wait
// for the program to ask. Where the input is no terminal, nothing else shows the answers, so they
// are written after their prompts. Once the input has ended and the program waits for more, it
// ends as Exit does. A box is written and answered at once.
#pragma once

#include "charset.h"
#include "termport.h"

#include "front/device.h"

#include <deque>
#include <string>
#include <vector>

class plainline : public frontview {
public:
    // echo: write the answers, as the input is no terminal that shows them.
    plainline(const charset& set, bool echo);
    ~plainline() override;
    plainline(const plainline&) = delete;
    plainline& operator=(const plainline&) = delete;

    // Reads standard input's lines into device through port's loop, and writes port's boxes.
    void attach(frontdevice& device, termport& port);
    // A line of the program's own (UTF-8).
    void notice(const std::string& utf8);
    // At the end: a line left unfinished (a prompt) is ended.
    void finish();

    void printed(const std::string& cp1250) override;
    void keytaken(const std::string& key) override;
    void entryshown() override;
    void entryhidden(bool accepted) override;
    bool keyreleases() const override { return false; }

private:
    void readlines();
    // Hands the next line to the program if it waits for one, or ends it when none will come.
    void offer();
    void send(const std::vector<devicekey>& keys);
    void write(const std::string& cp1250);
    // The output line as given so far, and what of it has been written: blanks at its end wait
    // until text follows them.
    void flush();
    void endline(bool written);

    charset set;
    bool echo;
    frontdevice* device = nullptr;
    termport* port = nullptr;
    std::string partial;
    std::deque<std::string> lines;
    bool ended = false;
    bool leaving = false;
    bool gone = false;
    bool linestart = true;
    std::string current;
    std::size_t written = 0;
    std::size_t column = 0;
    bool entryopen = false;
    // The showing of the entry that has had its line.
    int fed = 0;
    // The program has found INKEY$ empty and not yet taken a key since.
    bool inkeywaiting = false;
    // A key sent for INKEY$ not yet taken, and the keys posted not yet delivered.
    bool awaitingtake = false;
    int posting = 0;
};
