// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "device/boxes.h"
#include "platform/clock.h"
#include "platform/trace.h"

#include <cstdio>

std::optional<options> parseoptions(int argc, char** argv, std::string& error, bool terminal)
{
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--script" || a == "--trace" || a == "--screen" || a == "--settings" || a == "--save-positions" ||
            a == "--position") {
            std::string& into = a == "--script" ? o.script : a == "--trace" ? o.trace
                              : a == "--screen" ? o.screen : a == "--settings" ? o.settings
                              : a == "--save-positions" ? o.savepositions : o.position;
            if (!value(into))
                return std::nullopt;
        } else if (a == "--speech") {
            if (!value(o.speech))
                return std::nullopt;
            if (o.speech != "none" && o.speech != "espeak" && o.speech != "speechd") {
                error = "--speech takes none, espeak or speechd";
                return std::nullopt;
            }
        } else if (a == "--no-sound" && terminal) {
            o.nosound = true;
        } else if (a == "--screen-reader" && terminal) {
            if (!value(o.reader))
                return std::nullopt;
            if (o.reader != "auto" && o.reader != "speaks" && o.reader != "none") {
                error = "--screen-reader takes auto, speaks or none";
                return std::nullopt;
            }
        } else if (a == "--continue") {
            o.continuegame = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--clock") {
            std::string t;
            if (!value(t))
                return std::nullopt;
            int h = -1, m = -1, s = -1;
            char tail = 0;
            if (t.size() != 8 || std::sscanf(t.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3 ||
                h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) {
                error = "--clock takes HH:MM:SS";
                return std::nullopt;
            }
            o.clock = h * 3600 + m * 60 + s;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

void printversion(const char* program)
{
    std::printf("%s " VANDREL_VERSION "\n"
                "Copyright (C) 2026 Vandrel developers\n"
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
                program);
}

bool applyrunoptions(const options& o, std::string& error)
{
    vclock::setfast(o.fast);
    if (o.clock)
        vclock::setfixedtime({*o.clock / 3600, *o.clock / 60 % 60, *o.clock % 60});
    if (o.trace.empty())
        return true;
    try {
        trace::open(o.trace);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

int stoppedstatus(const char* program)
{
    std::fprintf(stderr, "%s: stopped: %s\n", program, lastmessage().c_str());
    return 4;
}
