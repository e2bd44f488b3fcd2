// SPDX-License-Identifier: GPL-3.0-or-later
// The keys in what a terminal sends: characters (UTF-8), control characters, and the control
// sequences of the arrows, Home, End, Delete and the function keys, with their modifiers.
#pragma once

#include "script/keynames.h"

#include <string>
#include <vector>

class keydecoder {
public:
    struct key {
        devicekey k;
        // Ctrl+C or Ctrl+D: the program ends as Exit does.
        bool ending = false;
    };
    // The keys in bytes, after the bytes held from before: a sequence or character cut off at
    // the end is held for the next bytes.
    std::vector<key> feed(const std::string& bytes);

private:
    std::string pending;
};
