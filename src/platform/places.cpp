// SPDX-License-Identifier: GPL-3.0-or-later
#include "places.h"

#include "errors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool installed = false;
std::string datafolder;
std::string statedir;

}  // namespace

namespace places {

std::string home()
{
    if (const char* h = std::getenv("HOME"); h && *h)
        return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

std::string xdgfolder(const char* variable, const char* fallback)
{
    const char* v = std::getenv(variable);
    if (v && *v == '/')
        return v;
    return (fs::path(home()) / fallback).string();
}

void choose(const std::string& executable)
{
    std::error_code ec;
    installed = !fs::exists("sounds.dat", ec);
    if (!installed) {
        reset();
        return;
    }
    // A build's run folder started from elsewhere keeps its data beside the executable.
    const fs::path bin = fs::path(executable).parent_path();
    datafolder = fs::exists(bin / "sounds.dat", ec) ? bin.string()
                                                    : (bin.parent_path() / "share" / "vandrel").string();
    statedir = (fs::path(xdgfolder("XDG_STATE_HOME", ".local/state")) / "vandrel").string();
}

void reset()
{
    installed = false;
    datafolder.clear();
    statedir.clear();
}

bool runfolder()
{
    return !installed;
}

std::string datafile(const std::string& name)
{
    return installed ? (fs::path(datafolder) / name).string() : name;
}

std::string statefile(const std::string& name)
{
    return installed ? (fs::path(statedir) / name).string() : name;
}

const std::string& statefolder()
{
    return statedir;
}

void makestatefolder()
{
    if (!installed)
        return;
    std::error_code ec;
    fs::create_directories(statedir, ec);
    if (ec)
        throw vdrerror("Cannot create the folder " + statedir + ": " + ec.message());
    if (access(statedir.c_str(), W_OK) != 0)
        throw vdrerror("Cannot write to the folder " + statedir + ": " + std::strerror(errno));
}

std::string configfile()
{
    return (fs::path(xdgfolder("XDG_CONFIG_HOME", ".config")) / "vandrel" / "vandrel.ini").string();
}

}  // namespace places
