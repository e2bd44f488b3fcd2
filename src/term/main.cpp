// SPDX-License-Identifier: GPL-3.0-or-later
// vandrel-term: the game in a terminal, for a console screen reader or a session over SSH, and
// the script driver over the same core.
#include "charset.h"
#include "plainline.h"
#include "readers.h"
#include "terminal.h"
#include "termport.h"

#include "front/device.h"
#include "front/driver.h"

#include "device/boxes.h"
#include "device/keeping.h"
#include "device/session.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/screenreader.h"
#include "program/vdrprog.h"
#include "script/edition.h"
#include "engines/engines.h"
#include "text/desktoptexts.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

const char* const usage =
    "usage: vandrel-term [--speech espeak|speechd|none] [--screen-reader auto|speaks|none]\n"
    "                    [--no-sound] [--settings FILE] [--continue | --position FILE]\n"
    "       vandrel-term --script FILE [--trace FILE] [--screen FILE] [--fast] [--clock HH:MM:SS]\n"
    "                    [--speech none|espeak|speechd] [--settings FILE]\n"
    "                    [--save-positions DIR] [--continue | --position FILE]\n"
    "       vandrel-term --help | --version\n"
    "\n"
    "Plays the game in a terminal: the run starts at once, what the game prints appears as lines\n"
    "broken between words at the terminal's width, the entry reads a line with the same talking\n"
    "echo and editing keys as the desktop's dialog, and a single key answers a question. Up or\n"
    "Down in the entry or at a question opens the screen review: the arrow keys, Home and End read\n"
    "it (Ctrl+Left and Ctrl+Right by words), Enter or Escape leaves it.\n"
    "Ctrl+C or Ctrl+D ends the program as Program > Exit does. A terminal delivers no key\n"
    "releases, so the six-key braille entry (F D S J K L) is not available here: use the desktop.\n"
    "With TERM=dumb, or when standard input or output is no terminal, it plays line by line: an\n"
    "entry takes an input line, a question the first character of one.\n"
    "Settings and ram.dat are those of the desktop program.\n"
    "\n"
    "  --speech ENGINE  the program's voice: espeak (default), speechd, or none\n"
    "  --screen-reader auto|speaks|none\n"
    "                   whether a console screen reader speaks everything, the program's voice\n"
    "                   quiet: auto (default) when Speakup, Fenrir or BRLTTY with speech is\n"
    "                   noticed; speaks always; none never\n"
    "  --no-sound       no notes and clicks\n"
    "  --settings FILE  the settings file to use\n"
    "  --continue       go on with the game where it was interrupted (at its last prompt)\n"
    "  --position FILE  start the game at the prompt of a position file\n"
    "  --save-positions DIR\n"
    "                   write the position of every prompt as DIR/0001.pos, DIR/0002.pos, ...\n"
    "  --script FILE    play headless, one action a line, as vandrel --script does\n"
    "  --trace FILE     write one JSON object a line for every event of the run\n"
    "  --screen FILE    write the 24 screen lines at exit\n"
    "  --fast           sleeps, notes and speech take no real time\n"
    "  --clock HH:MM:SS the time of day that TIME$ reads\n"
    "  --help           print this text\n"
    "  --version        print the version\n"
    "\n"
    "Exit status: 0 every run ended (and the script was used up); 1 the script ran out while the\n"
    "program waited for input; 2 a bad command line or script, or a terminal whose mode cannot be\n"
    "set; 3 an error escaped a run or the ending showed an error box; 4 the program stopped itself\n"
    "with a message.\n";

// The desktop program beside this one: the terminal edition keeps its settings and data.
std::string desktopexecutable()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path("vandrel-term") : self).parent_path().append("vandrel").string();
}

// Whether the terminal takes control sequences: a dumb one, or none named, takes plain lines.
bool plainterminal()
{
    const char* term = std::getenv("TERM");
    return !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !term || !*term || std::string(term) == "dumb";
}

// The console screen reader that speaks everything, as the command line and what runs decide:
// its name ("-" when chosen without one), or none.
consolereaders::reader speakingreader(const options& opt)
{
    if (opt.reader == "speaks")
        return {"-"};
    if (opt.reader == "none")
        return {};
    return consolereaders::speaking(consolereaders::isconsole(STDIN_FILENO) || consolereaders::isconsole(STDOUT_FILENO));
}

}  // namespace

int main(int argc, char** argv)
{
    edition ed("vandrel-term", usage, true);
    if (!ed.readcommandline(argc, argv))
        return ed.status();
    const options& opt = ed.opt();
    std::unique_ptr<terminal> tty;
    std::unique_ptr<plainline> lines;
    consolereaders::reader reader;
    if (!ed.scripted()) {
        const charset set = charset::fromlocale();
        if (plainterminal()) {
            lines = std::make_unique<plainline>(set, !isatty(STDIN_FILENO));
        } else {
            std::string error;
            tty = terminal::open(set, error);
            if (!tty) {
                std::fprintf(stderr, "vandrel-term: %s\n", error.c_str());
                return 2;
            }
        }
        reader = speakingreader(opt);
    }
    // The sound device opens, and the speech daemon is reached, while the rest starts.
    session::soundless = opt.nosound;
    if (!opt.nosound)
        TDXSound::prepare();

    termport port;
    const std::string executable = desktopexecutable();
    if (!ed.prepare("espeak", nativeengines::use, executable, runproglayout)) {
        if (tty)
            tty->restore();
        return ed.status();
    }

    frontview quiet;
    frontdevice device(tty ? static_cast<frontview&>(*tty) : lines ? static_cast<frontview&>(*lines) : quiet);
    if (tty) {
        tty->attach(device, port);
        // The program's pauses hand over what it printed before them first.
        vclock::setsleeper([&tty](int ms) {
            tty->flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
    } else if (lines) {
        lines->attach(device, port);
    } else {
        port.box = [](const std::string&, bool) {};
    }

    session::FormCreate(executable, runprog, &runproglayout);
    TDXSound::dropprepared();
    if (session::startupended) {
        if (tty)
            tty->restore();
        return ed.endedatstart();
    }
    session::makevoices();
    if (!reader.name.empty()) {
        // Whatever the settings file says of sharing with the desktop's screen reader, a console
        // one cannot be told to keep quiet: it speaks everything, and the program's voice does not,
        // but for the typed characters that the reader leaves unsaid.
        screenreader::mode = screenreader::sharing::readerspeaks;
        screenreader::typingunheard = !reader.echoestyping;
        screenreader::setrunning(true);
        if (reader.name != "-") {
            const std::string words = desktoptexts::filled(
                reader.echoestyping ? desktoptexts::readernoticed : desktoptexts::readerleavestyping, reader.name);
            if (tty)
                tty->notice(words);
            else
                lines->notice(words);
        }
    }
    // An interrupted game waits to be taken up: the player hears how.
    if (!ed.scripted() && keeping::cancontinue() && !positions::resuming()) {
        const std::string words = desktoptexts::text(desktoptexts::positionkept);
        if (tty)
            tty->notice(words);
        else if (lines)
            lines->notice(words);
    }
    if (tty)
        tty->begin();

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
    if (lines)
        lines->finish();
    return status;
}
