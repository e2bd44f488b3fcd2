// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping.h"

#include "platform/replacefile.h"
#include "port/port.h"
#include "runtime/screen.h"
#include "text/desktoptexts.h"

#include <deque>
#include <optional>
#include <utility>

namespace keeping {

namespace {

std::optional<positions::layout> program;
std::string keptfile;
std::deque<positions::position> history;
// The position to go on from: an index into history.
std::size_t selected = 0;
// The position to go on from, not yet in its file, and whether its writing is on its way.
std::string unwritten;
bool writing = false;

void writeunwritten()
{
    writing = false;
    if (unwritten.empty() || keptfile.empty())
        return;
    replacefile(keptfile, unwritten);
    unwritten.clear();
}

void keep(const positions::position& p)
{
    // A new prompt after going back: the prompts that came after the one gone on from are gone.
    if (!history.empty())
        history.erase(history.begin() + static_cast<std::ptrdiff_t>(selected) + 1, history.end());
    history.push_back(p);
    if (history.size() > depth)
        history.pop_front();
    selected = history.size() - 1;
    if (keptfile.empty())
        return;
    // The file is written from the loop, once the prompt has been shown: a write at the prompt
    // itself would hold the prompt back from the lines before it, and a console screen reader
    // that reads them as one burst then reads only part of them.
    unwritten = positionfile::encode(p);
    if (!port::installed()) {
        writeunwritten();
    } else if (!writing) {
        writing = true;
        port::post(writeunwritten);
    }
}

// The screen as it was at the position to go on from, for the player to review before going on.
void show()
{
    screen::lines() = history[selected].screen;
    screen::scrcursor.setrow(history[selected].row);
    screen::scrcursor.setcolumn(history[selected].column);
    screen::changed();
}

void choose(positions::position p)
{
    history.clear();
    history.push_back(std::move(p));
    selected = 0;
}

}  // namespace

void start(const positions::layout& layout, const std::string& file)
{
    reset();
    program = layout;
    keptfile = file;
    // Once for the process: the listener stays, whatever program is kept.
    static const bool listening = (positions::onrecorded(keep), true);
    (void)listening;
    positions::position p;
    if (!file.empty() && positionfile::load(file, layout, p) == positionfile::refusal::none)
        choose(std::move(p));
}

bool cancontinue()
{
    return !history.empty();
}

bool cangoback()
{
    return selected > 0;
}

void goback()
{
    if (!cangoback())
        return;
    --selected;
    unwritten.clear();
    if (!keptfile.empty())
        positionfile::save(keptfile, history[selected]);
    show();
}

void continuerun()
{
    if (!cancontinue())
        return;
    positions::resumeat(history[selected]);
}

bool saveto(const std::string& file)
{
    return cancontinue() && positionfile::save(file, history[selected]);
}

positionfile::refusal loadfrom(const std::string& file)
{
    if (!program)
        return positionfile::refusal::otherprogram;
    positions::position p;
    const positionfile::refusal why = positionfile::load(file, *program, p);
    if (why == positionfile::refusal::none) {
        choose(std::move(p));
        unwritten.clear();
        if (!keptfile.empty())
            positionfile::save(keptfile, history[selected]);
        show();
    }
    return why;
}

const char* refusaltext(positionfile::refusal why)
{
    switch (why) {
    case positionfile::refusal::none:
    case positionfile::refusal::foreign:
        break;
    case positionfile::refusal::newer:
        return desktoptexts::text(desktoptexts::positionnewer);
    case positionfile::refusal::damaged:
        return desktoptexts::text(desktoptexts::positiondamaged);
    case positionfile::refusal::otherprogram:
        return desktoptexts::text(desktoptexts::positionother);
    case positionfile::refusal::unreadable:
        return desktoptexts::text(desktoptexts::positionunread);
    }
    return desktoptexts::text(desktoptexts::positionforeign);
}

void flush()
{
    writeunwritten();
}

void reset()
{
    unwritten.clear();
    writing = false;
    program.reset();
    keptfile.clear();
    history.clear();
    selected = 0;
}

}  // namespace keeping
