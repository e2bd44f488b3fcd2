// SPDX-License-Identifier: GPL-3.0-or-later
// The value of one hexadecimal digit, for the parsers that read hexadecimal numbers.
#pragma once

// 0 to 15 for 0-9, a-f and A-F; -1 for any other character.
constexpr int hexdigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
