// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: where it lies, and the interface language stored in it.
#pragma once

#include <string>

namespace settings {

// The settings file in use (set once at start-up).
extern std::string settingsfile;
// Back to the start: no settings file named.
void reset();

}  // namespace settings

// In a run folder, the executable's path with its extension replaced by ".ini"; when the
// executable's folder cannot be written, or a folder or an unreadable file stands in that place,
// and always when installed, $XDG_CONFIG_HOME/vandrel/vandrel.ini (default ~/.config/vandrel/).
std::string defaultsettingsfile(const std::string& executable);

void loadlanguage();
void savelanguage();
