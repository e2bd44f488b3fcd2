// SPDX-License-Identifier: GPL-3.0-or-later
// Captures the trace of a test into a temporary file and reads it back as lines.
#pragma once

#include "tempfolder.h"

#include "platform/trace.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

class tracefile {
public:
    tracefile() { trace::open(path); }
    ~tracefile() { trace::close(); }
    std::vector<std::string> lines()
    {
        trace::close();
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        trace::open(path + ".more");
        std::remove((path + ".more").c_str());
        return out;
    }

private:
    tempfolder folder;
    std::string path = (folder / "trace.jsonl").string();
};
