#include "options.h"

#include <cstdio>

const char* const usage =
    "usage: vandrel\n"
    "       vandrel --script FILE [--trace FILE] [--screen FILE] [--fast] [--clock HH:MM:SS]\n"
    "               [--speech none|espeak|speechd] [--settings FILE]\n"
    "       vandrel --help | --version\n"
    "\n"
    "Without options, vandrel opens its main window; Program > Start (Ctrl+S) runs the game.\n"
    "With --script it plays headless: it chooses Program > Start and feeds the script's actions.\n"
    "\n"
    "  --script FILE    play headless, one action a line (type, close, key, press, dialog,\n"
    "                   chord, start, idle)\n"
    "  --trace FILE     write one JSON object a line for every event of the run\n"
    "  --screen FILE    write the 24 screen lines at exit\n"
    "  --fast           sleeps, notes and speech take no real time\n"
    "  --clock HH:MM:SS the time of day that TIME$ reads\n"
    "  --speech ENGINE  the voice behind a headless run: none (default), espeak or speechd\n"
    "  --settings FILE  the settings file to use\n"
    "  --help           print this text\n"
    "  --version        print the version\n"
    "\n"
    "Exit status of a headless run: 0 every run ended and the script was used up; 1 the script\n"
    "ran out while the program waited for input; 2 a bad command line or script; 3 an error\n"
    "escaped a run or the ending showed an error box; 4 the program stopped itself with a\n"
    "message.\n";

std::optional<options> parseoptions(int argc, char** argv, std::string& error)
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
        if (a == "--script" || a == "--trace" || a == "--screen" || a == "--settings") {
            std::string& into = a == "--script" ? o.script : a == "--trace" ? o.trace
                              : a == "--screen" ? o.screen : o.settings;
            if (!value(into))
                return std::nullopt;
        } else if (a == "--speech") {
            if (!value(o.speech))
                return std::nullopt;
            if (o.speech != "none" && o.speech != "espeak" && o.speech != "speechd") {
                error = "--speech takes none, espeak or speechd";
                return std::nullopt;
            }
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
