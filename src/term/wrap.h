// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text (code page 1250, a byte a column) broken into the rows of a terminal so many
// columns wide. Always at least one row.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wrap {

// Between words: a row ends before a word that would not fit on it, and the blanks there are
// left out; a word longer than a row is cut. Blanks at the end of the last row stay, as the
// next text goes after them.
std::vector<std::string> words(const std::string& line, std::size_t width);
// At the width whatever stands there: the rows of a line edited in place, whose caret counts
// columns.
std::vector<std::string> columns(const std::string& line, std::size_t width);
// The text with its control characters as blanks: written as they are, they would move the
// cursor or switch the terminal's modes.
std::string blanked(std::string text);
// The text with its trailing blanks left out.
std::string trimmed(const std::string& text);
// Follows the game's screen as a print's text (code page 1250) is added to line, the line being
// printed, whose end stands at column: the text goes in with its control characters blanked, and
// the blanks up to a comma's tab zone after it. True when the screen's cursor has gone on to the
// next line, so that the line is done.
bool printedinto(std::string& line, std::size_t& column, const std::string& text);

}  // namespace wrap
