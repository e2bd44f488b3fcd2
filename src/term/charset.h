// SPDX-License-Identifier: GPL-3.0-or-later
// The character set that the locale gives the terminal (LC_ALL, LC_CTYPE, LANG): text goes out in
// it, a letter it lacks written without its accent (or as '?'), and typed bytes come back from it
// as UTF-8. A set other than UTF-8 is taken one byte a character, as the terminals' 8-bit sets are.
#pragma once

#include <array>
#include <string>
#include <string_view>

class charset {
public:
    // The locale's set, read without changing the program's own locale.
    static charset fromlocale();
    explicit charset(const std::string& name);

    const std::string& name() const { return set; }
    bool utf8() const { return isutf8; }
    // Text of code page 1250 in the set.
    std::string out(std::string_view cp1250) const;
    // Bytes typed in the set, as UTF-8; a byte without a character is left out.
    std::string in(std::string_view bytes) const;

private:
    std::string set;
    bool isutf8 = true;
    // Each code page 1250 byte in the set, and each byte of the set in UTF-8.
    std::array<std::string, 256> outward, inward;
};
