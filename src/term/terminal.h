// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal that the edition plays in: raw mode for single keys (restored at the end, also
// after SIGTERM, SIGHUP and SIGINT, which end the program as Exit does), the keys decoded from
// what the terminal sends, and the view: the game's output as lines of text, the entry and the
// review each on a line of their own with the cursor at their caret, and boxes answered with
// Enter.
#pragma once

#include "front/device.h"
#include "termport.h"

#include <memory>
#include <string>
#include <termios.h>

class terminal : public frontview {
public:
    // The terminal on standard input and output, in raw mode; nothing, and a reason in error,
    // when they are no terminal or it is narrower than the screen's 80 columns.
    static std::unique_ptr<terminal> open(std::string& error);
    ~terminal() override;
    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;

    frontview& view() { return *this; }
    // Reads the keys into device through port's loop, and shows port's boxes.
    void attach(frontdevice& device, termport& port);
    // The terminal back in the mode it was found in.
    void restore();

    void printed(const std::string& cp1250) override;
    void entryshown() override;
    void entrychanged() override;
    void entryhidden(bool accepted) override;
    void reviewshown() override;
    void reviewchanged() override;
    void reviewhidden() override;
    // A terminal delivers no key releases.
    bool keyreleases() const override { return false; }

private:
    terminal() = default;
    void readkeys();
    void decode(const std::string& bytes);
    void deliver(const devicekey& k);
    void box(const std::string& text, bool error);
    // Writes UTF-8 to the terminal.
    void write(const std::string& utf8);
    // Ends the current line: what is on it stays.
    void newline();
    // Shows one line of text (code page 1250) in place of the current one, the cursor at column.
    void showline(const std::string& cp1250, std::size_t column);

    termios saved{};
    bool raw = false;
    frontdevice* device = nullptr;
    termport* port = nullptr;
    // The column the output has reached on the current line.
    std::size_t column = 0;
    // The line that showline() shows now, and its cursor.
    std::string shownline;
    std::size_t shownat = 0;
    bool boxopen = false;
    std::string pending;
};
