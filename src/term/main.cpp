// SPDX-License-Identifier: GPL-3.0-or-later
// vandrel-term: the game in a terminal, for a console screen reader or a session over SSH, and
// the script driver over the same core.
#include "front/device.h"
#include "front/driver.h"
#include "terminal.h"
#include "termport.h"

#include "device/boxes.h"
#include "device/session.h"
#include "platform/sound.h"
#include "program/vdrprog.h"
#include "script/edition.h"
#include "engines/engines.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const char* const usage =
    "usage: vandrel-term [--speech espeak|speechd|none] [--no-sound] [--settings FILE]\n"
    "       vandrel-term --script FILE [--trace FILE] [--screen FILE] [--fast] [--clock HH:MM:SS]\n"
    "                    [--speech none|espeak|speechd] [--settings FILE]\n"
    "       vandrel-term --help | --version\n"
    "\n"
    "Plays the game in a terminal at least 80 columns wide: the run starts at once, what the game\n"
    "prints appears as lines, the entry reads a line with the same talking echo and editing keys\n"
    "as the desktop's dialog, and a single key answers a question. Up or Down in the entry or at a\n"
    "question opens the screen review: the arrow keys, Home and End read it (Ctrl+Left and\n"
    "Ctrl+Right by words), Escape leaves it.\n"
    "Ctrl+C or Ctrl+D ends the program as Program > Exit does. A terminal delivers no key\n"
    "releases, so the six-key braille entry (F D S J K L) is not available here: use the desktop.\n"
    "Settings and ram.dat are those of the desktop program.\n"
    "\n"
    "  --speech ENGINE  the program's voice: espeak (default), speechd, or none, which leaves the\n"
    "                   reading to the console screen reader\n"
    "  --no-sound       no notes and clicks\n"
    "  --settings FILE  the settings file to use\n"
    "  --script FILE    play headless, one action a line, as vandrel --script does\n"
    "  --trace FILE     write one JSON object a line for every event of the run\n"
    "  --screen FILE    write the 24 screen lines at exit\n"
    "  --fast           sleeps, notes and speech take no real time\n"
    "  --clock HH:MM:SS the time of day that TIME$ reads\n"
    "  --help           print this text\n"
    "  --version        print the version\n"
    "\n"
    "Exit status: 0 every run ended (and the script was used up); 1 the script ran out while the\n"
    "program waited for input; 2 a bad command line or script, or no terminal to play in; 3 an\n"
    "error escaped a run or the ending showed an error box; 4 the program stopped itself with a\n"
    "message.\n";

// The desktop program beside this one: the terminal edition keeps its settings and data.
std::string desktopexecutable()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path("vandrel-term") : self).parent_path().append("vandrel").string();
}

}  // namespace

int main(int argc, char** argv)
{
    edition ed("vandrel-term", usage, true);
    if (!ed.readcommandline(argc, argv))
        return ed.status();
    const options& opt = ed.opt();
    std::string error;
    std::unique_ptr<terminal> tty;
    if (!ed.scripted()) {
        tty = terminal::open(error);
        if (!tty) {
            std::fprintf(stderr, "vandrel-term: %s\n", error.c_str());
            return 2;
        }
    }
    // The sound device opens, and the speech daemon is reached, while the rest starts.
    session::soundless = opt.nosound;
    if (!opt.nosound)
        TDXSound::prepare();

    termport port;
    const std::string executable = desktopexecutable();
    if (!ed.prepare("espeak", nativeengines::use, executable)) {
        if (tty)
            tty->restore();
        return ed.status();
    }

    frontview quiet;
    frontdevice device(tty ? tty->view() : quiet);
    if (tty)
        tty->attach(device, port);
    else
        port.box = [](const std::string&, bool) {};

    session::FormCreate(executable, runprog);
    TDXSound::dropprepared();
    if (session::startupended) {
        if (tty)
            tty->restore();
        return ed.endedatstart();
    }
    session::makevoices();

    std::unique_ptr<frontdriver> play;
    if (ed.scripted()) {
        play = std::make_unique<frontdriver>(device, port, ed.actions(), "vandrel-term");
        play->start();
    } else {
        // The run starts at once, and when it has ended the program ends as Exit does.
        device.onrunfinished = [](bool) { guarded([] { session::exitsubmenuClick(); }); };
        device.start();
    }
    while (!device.quitting())
        port.wait(true, 1000);
    const int status = ed.end(play ? std::optional<int>(play->exitcode()) : std::nullopt);
    if (tty)
        tty->restore();
    return status;
}
