// SPDX-License-Identifier: GPL-3.0-or-later
#include "live.h"

#include "wrap.h"

#include <algorithm>

liverows::liverows(std::function<void(const std::string&)> w) : write(std::move(w)) {}

void liverows::gorow(std::size_t row)
{
    if (row < atrow)
        write("\x1b[" + std::to_string(atrow - row) + "A");
    else if (row > atrow)
        write("\x1b[" + std::to_string(row - atrow) + "B");
    atrow = row;
}

void liverows::go(std::size_t row, std::size_t column)
{
    column = std::min(column, width - 1);
    std::string s;
    if (row < atrow)
        s += "\x1b[" + std::to_string(atrow - row) + "A";
    else if (row > atrow)
        s += "\x1b[" + std::to_string(row - atrow) + "B";
    if (lost || row != atrow || column != atcolumn) {
        s += "\r";
        if (column > 0)
            s += "\x1b[" + std::to_string(column) + "C";
    }
    atrow = row;
    atcolumn = column;
    lost = false;
    if (!s.empty())
        write(s);
}

void liverows::show(const std::vector<std::string>& rows, std::size_t row, std::size_t column)
{
    std::vector<std::string> text(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text[i] = wrap::trimmed(rows[i]);
        if (i == row && column > text[i].size())
            text[i] = rows[i].substr(0, std::min(column, rows[i].size()));
        text[i].resize(std::min(text[i].size(), width));
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < shown.size() && shown[i] == text[i])
            continue;
        if (i < shown.size()) {
            std::size_t same = 0;
            while (same < shown[i].size() && same < text[i].size() && shown[i][same] == text[i][same])
                ++same;
            go(i, same);
            write(text[i].substr(same) + (text[i].size() < shown[i].size() ? "\x1b[K" : ""));
        } else {
            gorow(i - 1);
            write("\n" + text[i]);
            atrow = i;
        }
        atcolumn = text[i].size();
        lost = atcolumn >= width;
    }
    if (text.size() < shown.size()) {
        go(text.size(), 0);
        write("\x1b[J");
    }
    shown = text;
    go(row, column);
}

void liverows::freeze(std::size_t n)
{
    if (n < shown.size()) {
        if (atrow < n)
            go(n, 0);
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(n));
        atrow -= std::min(atrow, n);
        return;
    }
    gorow(shown.size() - 1);
    write("\n");
    forget();
}

void liverows::clear()
{
    go(0, 0);
    write("\x1b[J");
    forget();
}

void liverows::forget()
{
    shown.assign(1, "");
    atrow = atcolumn = 0;
    lost = false;
}
