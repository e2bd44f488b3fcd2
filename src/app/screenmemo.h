// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's memo that shows the text screen. It changes only what each PRINT changed, so
// a screen reader hears of the text written on a line (and of a scroll as the removal of the top
// line) rather than of a new text of 24 lines, and its caret follows the output.
#pragma once

#include "shell/view.h"

#include <string>
#include <utility>
#include <vector>

class screenmemo : public screentext {
    Q_OBJECT
public:
    explicit screenmemo(QWidget* parent = nullptr);

    // Shows the screen lines (code page 1250): a scroll removes the top lines and adds empty ones
    // below, a changed line is rewritten from its first changed character to its last. The caret
    // goes to the output position (row, column), or, at the start of a line, to the end of the
    // text of the line just written above it.
    void show(const std::vector<std::string>& lines, int row, int column);

    // The text printed while the screen reader reads everything but could not follow the memo,
    // because another window of the program had the focus (the game answers between two
    // entries): a line each, handed over once and forgotten, for the next window to tell.
    QString takeunheard();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // Notes text written on line n for takeunheard().
    void written(int n, const QString& text);

    std::vector<std::string> shown;
    QString unheard;
    int unheardline = -1;
};

// Where a reader of the screen belongs: the output position (row, column), or, when the output
// has just moved to the start of a line, the end of the text of the line written above it.
std::pair<int, int> readingplace(const std::vector<std::string>& lines, int row, int column);

// Makes the memo's accessible object read-only multi-line text, or a terminal when the screen
// reader is to speak what is printed; called once at start-up.
void installscreenmemoaccessible();
// Tells assistive technologies that the memo's role has changed with the way of sharing the
// speaking (chosen from the menu, or a screen reader come or gone).
void screenmemoroleschanged(screenmemo* memo);
