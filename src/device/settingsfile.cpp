// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "platform/places.h"
#include "platform/profile.h"
#include "text/resourcelocalizer.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using catalogue::languagebase;

namespace settings {

std::string settingsfile;

void reset()
{
    settingsfile.clear();
}

}  // namespace settings

using settings::settingsfile;

namespace fs = std::filesystem;

namespace {

std::string xdgsettingsfile()
{
    const std::string file = places::configfile();
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    return file;
}

}  // namespace

std::string defaultsettingsfile(const std::string& executable)
{
    if (!places::runfolder())
        return xdgsettingsfile();
    fs::path beside = fs::path(executable).replace_extension(".ini");
    const fs::path folder = beside.parent_path().empty() ? fs::path(".") : beside.parent_path();
    // A folder or an unreadable file in the settings file's place could never hold a setting.
    std::error_code ec;
    const auto kind = fs::status(beside, ec).type();
    const bool usable = kind == fs::file_type::not_found ||
                        (kind == fs::file_type::regular && access(beside.c_str(), R_OK | W_OK) == 0);
    if (usable && access(folder.c_str(), W_OK) == 0)
        return beside.string();
    return xdgsettingsfile();
}

void loadlanguage()
{
    languagebase = profile::readint(settingsfile, "environment", "language", 1000);
}

void savelanguage()
{
    profile::writeint(settingsfile, "environment", "language", languagebase);
}
