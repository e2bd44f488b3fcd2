// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vandrel and vandrel-term: the headless driver's options, and the terminal's.
#pragma once

#include <optional>
#include <string>

struct options {
    std::string script;    // --script FILE: play headless with scripted input
    std::string trace;     // --trace FILE
    std::string screen;    // --screen FILE
    std::string settings;  // --settings FILE
    std::string speech;    // --speech none|espeak|speechd; empty when not given
    std::string savepositions;  // --save-positions DIR: every prompt's position as DIR/NNNN.pos
    std::string position;       // --position FILE: the run starts at that prompt
    bool continuegame = false;  // --continue: the run starts at the prompt kept from the last
    bool fast = false;     // --fast
    bool nosound = false;  // --no-sound (the terminal edition)
    // --screen-reader auto|speaks|none (the terminal edition): whether a console screen reader
    // speaks everything, the program's own voice quiet; auto when not given.
    std::string reader = "auto";
    std::optional<int> clock;  // --clock HH:MM:SS, as seconds since midnight
    bool help = false;     // --help
    bool version = false;  // --version
};

// Parses argv; on a bad command line returns nothing and sets error. terminal: the terminal
// edition's command line, which also takes --no-sound and --screen-reader.
std::optional<options> parseoptions(int argc, char** argv, std::string& error, bool terminal = false);

// Prints program's version and its licence.
void printversion(const char* program);
// Applies --fast and --clock, and opens the --trace file; false, with error set, when the trace
// cannot be opened.
bool applyrunoptions(const options& o, std::string& error);
// The exit status of a program that stopped itself with a message (4), once it has said the
// message on standard error, where the person running it looks.
int stoppedstatus(const char* program);
