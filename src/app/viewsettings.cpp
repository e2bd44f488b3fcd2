// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewsettings.h"

#include "shell/view.h"

#include "device/settingsfile.h"
#include "platform/profile.h"

using settings::settingsfile;

void loadviewsettings()
{
    const int zoom = profile::readint(settingsfile, "view", "zoom", view::minzoom);
    const int contrast = profile::readint(settingsfile, "view", "contrast", 0);
    view::zoom = zoom >= view::minzoom && zoom <= view::maxzoom ? zoom : view::minzoom;
    view::contrast = contrast == 1;
}

void saveviewsettings()
{
    profile::writeint(settingsfile, "view", "zoom", view::zoom);
    profile::writeint(settingsfile, "view", "contrast", view::contrast ? 1 : 0);
}
