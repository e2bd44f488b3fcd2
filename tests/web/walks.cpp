// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the walkthroughs that every edition must play alike into a folder, one NAME.txt each,
// for the web page's check to play in the browser and through vandrel --script.
#include "ways.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: webwalks FOLDER\n");
        return 2;
    }
    for (const auto& w : walkthroughs()) {
        std::ofstream out(std::string(argv[1]) + "/" + w.name + ".txt", std::ios::binary);
        out << w.script;
        if (!out) {
            std::fprintf(stderr, "webwalks: cannot write %s\n", w.name);
            return 1;
        }
    }
    return 0;
}
