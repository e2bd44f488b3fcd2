// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as the device takes them (platform/keys.h), from the names a script gives them and from
// the characters it types, the same as the desktop's keyboard delivers them.
#pragma once

#include <string>

struct devicekey {
    int code = 255;
    // keys::shiftdown and the others.
    int mods = 0;
    // What the key types, code page 1250, control characters included; "" for none.
    std::string character;
};

// A key named as validkey() takes it: one character or a key name, with Shift+, Ctrl+ and Alt+.
// A control chord types the control character of a letter and nothing for the rest.
devicekey namedkey(const std::string& name);
// The key that types the character c (UTF-8, one character): its capital's key, with Shift when
// it is a capital.
devicekey typedkey(const std::string& c);
// The device's number of the key that types the character u (the capital's, for a letter); 255
// when the keyboard has no key of its own for it.
int keycode(char32_t u);
