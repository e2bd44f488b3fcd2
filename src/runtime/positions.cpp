// SPDX-License-Identifier: GPL-3.0-or-later
#include "positions.h"

#include "input.h"
#include "memory.h"
#include "screen.h"
#include "sound.h"
#include "stack.h"
#include "vdrcommands.h"

#include <optional>
#include <utility>

namespace positions {

namespace {

std::optional<layout> running;
variables vars;
std::uint32_t here = 0;
std::optional<position> pending;
std::vector<listener> listeners;
listener resumed;

// The pending returns, newest first, as the stack holds them.
std::vector<std::int32_t> returns()
{
    std::vector<std::int32_t> ids;
    for (const stacknode* n = gosubstack::retstack; n; n = n->next)
        ids.push_back(n->value);
    return ids;
}

void restorereturns(const std::vector<std::int32_t>& ids)
{
    stackclear(gosubstack::retstack);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        stackpush(*it, gosubstack::retstack);
}

// Everything but the variables, put back without a trace event or a sound: the run goes on from
// the prompt as though it had come there itself.
void restoreruntime(const position& p)
{
    restorereturns(p.returns);
    screen::lines() = p.screen;
    screen::scrcursor.setrow(p.row);
    screen::scrcursor.setcolumn(p.column);
    screen::printmode = p.printmode;
    std::copy(p.memory.begin(), p.memory.end(), memory::ram.begin());
    sound::lastoctave = p.octave;
    sound::lastduration = p.duration;
    vdrcommands::restorepitch(p.pitched, p.pitch);
    userinput::keybuffer = p.keybuffer;
    userinput::pendinginput.clear();
    screen::changed();
}

}  // namespace

std::uint32_t begin(const layout& program, variables v)
{
    running = program;
    vars = std::move(v);
    here = 0;
    if (!pending)
        return 0;
    const position p = std::move(*pending);
    pending.reset();
    if (p.program != program.program || p.prompt == 0 || p.prompt > program.prompts ||
        p.numbers.size() != program.numbers || p.strings.size() != program.strings)
        return 0;
    restoreruntime(p);
    vars.restore(p);
    here = p.prompt;
    if (resumed)
        resumed(p);
    return p.prompt;
}

void at(std::uint32_t prompt)
{
    here = prompt;
}

void record()
{
    if (!running || here == 0 || !vars.capture)
        return;
    position p;
    p.program = running->program;
    p.prompt = here;
    vars.capture(p);
    p.returns = returns();
    p.screen = screen::lines();
    p.row = screen::scrcursor.getrow();
    p.column = screen::scrcursor.getcolumn();
    p.printmode = screen::printmode;
    p.memory.assign(memory::ram.begin(), memory::ram.end());
    p.octave = sound::lastoctave;
    p.duration = sound::lastduration;
    p.pitched = vdrcommands::pitchset(p.pitch);
    p.keybuffer = userinput::keybuffer;
    for (const listener& f : listeners)
        f(p);
}

void resumeat(position p)
{
    pending = std::move(p);
}

bool resuming()
{
    return pending.has_value();
}

void onrecorded(listener f)
{
    listeners.push_back(std::move(f));
}

void onresumed(listener f)
{
    resumed = std::move(f);
}

void reset()
{
    resumed = nullptr;
    running.reset();
    vars = {};
    here = 0;
    pending.reset();
    listeners.clear();
}

}  // namespace positions
