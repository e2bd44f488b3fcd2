// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its files. A current directory that holds sounds.dat is a run folder:
// every file by its bare name there. Otherwise the program is used as an installed copy: the data
// files come from the executable's own folder when it holds sounds.dat (a build's run folder
// started from elsewhere), else from <prefix>/share/vandrel/ beside the executable's bin/; the
// memory image and data.dta from $XDG_STATE_HOME/vandrel/, and nothing is written into the
// current directory.
#pragma once

#include <string>

namespace places {

// Decides between run folder and installed use, once at start-up, from the current directory and
// the executable's path. Until it is called, every file is taken by its bare name.
void choose(const std::string& executable);
// Back to bare names in the current directory.
void reset();

bool runfolder();

// A data file (sounds.dat, the braille table, the key-name files).
std::string datafile(const std::string& name);
// A file the program keeps between uses (ram.dat, data.dta).
std::string statefile(const std::string& name);
// The folder of statefile, or empty in a run folder. Created by makestatefolder.
const std::string& statefolder();
// Creates the state folder when it is missing; throws vdrerror naming the folder and why not.
void makestatefolder();

// The user's home folder: $HOME, else the password database's, else /.
std::string home();
// An XDG base folder: the variable when it holds an absolute path (relative ones are to be
// ignored), else the fallback below the home folder.
std::string xdgfolder(const char* variable, const char* fallback);

// $XDG_CONFIG_HOME/vandrel/vandrel.ini (by default ~/.config/vandrel/vandrel.ini).
std::string configfile();

}  // namespace places
