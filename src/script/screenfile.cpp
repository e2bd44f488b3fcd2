// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfile.h"

#include "platform/codepage.h"
#include "runtime/screen.h"

#include <cstdio>
#include <fstream>

void writescreen(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : screen::lines())
        out << codepage::toutf8(line) << '\n';
    if (!out)
        std::fprintf(stderr, "vandrel: cannot write %s\n", path.c_str());
}
