// SPDX-License-Identifier: GPL-3.0-or-later
// The rows at the bottom of a terminal that the program may still change (the line being
// printed, the entry, the review), redrawn in place: only the rows and columns that changed are
// written, then the cursor is put where it belongs. Blanks after a row's text are not written,
// save those before the cursor. Rows that have been frozen scroll on out of its hands. A new row
// is begun with "\n", which the terminal's output processing sends as "\r\n".
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class liverows {
public:
    // write: hands text (code page 1250 with control sequences) to the terminal.
    explicit liverows(std::function<void(const std::string&)> write);

    void setwidth(std::size_t columns) { width = columns; }
    // Shows rows (at least one, none wider than the width), the cursor at row, column.
    void show(const std::vector<std::string>& rows, std::size_t row, std::size_t column);
    // The first n rows stay as they are, no longer live; when none is left, the cursor goes to
    // a fresh row below them.
    void freeze(std::size_t n);
    // Clears the live rows from the screen: the cursor on the first of them, now a fresh row.
    void clear();
    // The screen was cleared and the cursor is at the start of a fresh row.
    void forget();
    std::size_t rows() const { return shown.size(); }

private:
    // Moves the cursor to a row and column of the live rows, or to a row leaving the column.
    void go(std::size_t row, std::size_t column);
    void gorow(std::size_t row);

    std::function<void(const std::string&)> write;
    std::size_t width = 80;
    std::vector<std::string> shown{""};
    std::size_t atrow = 0, atcolumn = 0;
    // The cursor's column is not known: a row filled to the margin may have left it past it.
    bool lost = false;
};
