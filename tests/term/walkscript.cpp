// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the script of one of the walkthroughs that every edition plays alike, by its name.
#include "ways.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    for (const auto& w : walkthroughs())
        if (argc == 2 && std::string(argv[1]) == w.name) {
            std::fputs(w.script.c_str(), stdout);
            return 0;
        }
    std::fputs("usage: walkscript NAME (a walkthrough of tests/game/ways.cpp)\n", stderr);
    return 2;
}
