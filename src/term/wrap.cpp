// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrap.h"

#include "runtime/screen.h"

#include <algorithm>

namespace wrap {

std::vector<std::string> words(const std::string& line, std::size_t width)
{
    width = std::max<std::size_t>(width, 1);
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < line.size();) {
        const bool blank = line[i] == ' ';
        std::size_t end = i;
        while (end < line.size() && (line[end] == ' ') == blank)
            ++end;
        std::string run = line.substr(i, end - i);
        i = end;
        std::string& row = rows.back();
        if (blank || row.size() + run.size() <= width) {
            row += run;
            continue;
        }
        // The word goes to a row of its own, unless the row holds nothing but blanks.
        if (trimmed(row).empty()) {
            row.clear();
        } else {
            row = trimmed(row);
            rows.emplace_back();
        }
        while (run.size() > width) {
            rows.back() = run.substr(0, width);
            run.erase(0, width);
            rows.emplace_back();
        }
        rows.back() = run;
    }
    return rows;
}

std::vector<std::string> columns(const std::string& line, std::size_t width)
{
    width = std::max<std::size_t>(width, 1);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < line.size(); i += width)
        rows.push_back(line.substr(i, width));
    if (rows.empty())
        rows.emplace_back();
    return rows;
}

std::string blanked(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return text;
}

std::string trimmed(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool printedinto(std::string& line, std::size_t& column, const std::string& text)
{
    const std::string shown = blanked(text);
    line += shown;
    // Where the screen has its cursor after the text: it breaks lines at its 80 columns.
    std::size_t after = column + shown.size();
    if (after > screen::columns)
        after = (after - 1) % screen::columns + 1;
    const std::size_t now = screen::scrcursor.getcolumn();
    column = now;
    if (now == 0)
        return true;
    // A comma's tab zone: blanks up to it.
    if (now > after)
        line.append(now - after, ' ');
    return false;
}

}  // namespace wrap
