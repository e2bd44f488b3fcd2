// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include <utility>

namespace screenreader {

bool running = false;
bool hearskeys = false;
bool typingunheard = false;
sharing mode = sharing::shared;

namespace {
std::function<void()> changed;
}  // namespace

void onchange(std::function<void()> f)
{
    changed = std::move(f);
}

void setrunning(bool value)
{
    if (running == value)
        return;
    running = value;
    if (changed)
        changed();
}

bool shared()
{
    return running && mode == sharing::shared;
}

bool speaksall()
{
    return running && mode == sharing::readerspeaks;
}

bool echoestyping()
{
    return shared() && hearskeys;
}

bool leavestyping()
{
    return speaksall() && typingunheard;
}

void reset()
{
    running = false;
    hearskeys = false;
    typingunheard = false;
    mode = sharing::shared;
    changed = nullptr;
}

}  // namespace screenreader
