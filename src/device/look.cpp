// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include "session.h"
#include "settingsfile.h"

#include "platform/profile.h"

#include <algorithm>
#include <iterator>

using settings::settingsfile;

namespace look {

int zoom = minzoom;
bool contrast = false;

void reset()
{
    zoom = minzoom;
    contrast = false;
}

int larger(int percent)
{
    const auto* next = std::upper_bound(std::begin(zoomsteps), std::end(zoomsteps), percent);
    return next == std::end(zoomsteps) ? percent : *next;
}

int smaller(int percent)
{
    const auto* next = std::lower_bound(std::begin(zoomsteps), std::end(zoomsteps), percent);
    return next == std::begin(zoomsteps) ? percent : *std::prev(next);
}

void set(int percent, bool highcontrast)
{
    percent = std::clamp(percent, minzoom, maxzoom);
    if (percent == zoom && highcontrast == contrast)
        return;
    zoom = percent;
    contrast = highcontrast;
    session::lookchanged();
}

void zoomin()
{
    set(larger(zoom), contrast);
}

void zoomout()
{
    set(smaller(zoom), contrast);
}

void zoomreset()
{
    set(minzoom, contrast);
}

void switchcontrast()
{
    set(zoom, !contrast);
}

void load()
{
    const int stored = profile::readint(settingsfile, "view", "zoom", minzoom);
    const int high = profile::readint(settingsfile, "view", "contrast", 0);
    zoom = stored >= minzoom && stored <= maxzoom ? stored : minzoom;
    contrast = high == 1;
}

void save()
{
    profile::writeint(settingsfile, "view", "zoom", zoom);
    profile::writeint(settingsfile, "view", "contrast", contrast ? 1 : 0);
}

}  // namespace look
