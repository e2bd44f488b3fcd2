// SPDX-License-Identifier: GPL-3.0-or-later
#include "accesskeys.h"

#include <cctype>

namespace {

// A letter of any alphabet: an ASCII letter, or the first byte of a character beyond ASCII.
bool letterat(const std::string& s, std::size_t i)
{
    if (i >= s.size())
        return false;
    const auto c = static_cast<unsigned char>(s[i]);
    return std::isalpha(c) || c >= 0xC0;
}

}  // namespace

std::string speakable(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '&' && i + 1 < utf8.size() && utf8[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (utf8[i] != '&' || !letterat(utf8, i + 1)) {
            out += utf8[i];
        }
    }
    return out;
}

std::string withouttags(const std::string& text)
{
    std::string out;
    bool intag = false;
    for (char c : text) {
        if (c == '<')
            intag = true;
        else if (c == '>')
            intag = false;
        else if (!intag)
            out += c;
    }
    return out;
}
