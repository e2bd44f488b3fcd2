// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown as each edition's main does them around its own front end (the desktop,
// the terminal, the web page): the command line read and answered, the device prepared (the speech
// engines, the run options, where the files lie, the settings file) and ended (the voices and the
// engines released, the screen file, the trace, the exit status). Between prepare() and end() the
// main makes its windows, which run the device's start-up (session::FormCreate), and runs its loop.
#pragma once

#include "options.h"
#include "script.h"

#include "runtime/positions.h"
#include "speech/engines.h"

#include <optional>
#include <string>
#include <vector>

class edition {
public:
    // name: the program's name in its messages; usage: its --help text (nullptr: it takes no
    // --help or --version); terminal: it takes the options of the editions without windows.
    edition(const char* name, const char* usage, bool terminal);

    // Reads the command line and the script it names. False when the main is to return status()
    // at once: --help or --version answered, or a bad command line or script said.
    bool readcommandline(int argc, char** argv);
    const options& opt() const { return *parsed; }
    const std::vector<scriptaction>& actions() const { return script; }
    bool scripted() const { return !parsed->script.empty(); }

    // Once the front end's port is installed: chooses the speech engines (the one --speech names,
    // else the silent ones for a script, else product, the edition's own), applies --fast, --clock
    // and --trace, places the files and the settings file for executable, and applies
    // --position and --save-positions for the program described. False, after saying why, when
    // the main is to return status() at once.
    bool prepare(const std::string& product, platformengines platform, const std::string& executable,
                 const positions::layout& program);

    // Start-up ended the program (a missing wave bank): the engines released and the trace
    // closed. Returns the exit status.
    int endedatstart();
    // The end, after the front end's loop: the voices closed, the engines released, the screen
    // file written and the trace closed. Returns the exit status: 4 when the program stopped itself
    // with a message, else driverstatus (a script's), else 0.
    int end(std::optional<int> driverstatus);

    int status() const { return code; }

private:
    bool positionoptions(const positions::layout& program, std::string& error);

    const char* name;
    const char* usage;
    bool terminal;
    std::optional<options> parsed;
    std::vector<scriptaction> script;
    int code = 0;
};
