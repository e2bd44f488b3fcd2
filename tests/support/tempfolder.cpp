// SPDX-License-Identifier: GPL-3.0-or-later
#include "tempfolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

tempfolder::tempfolder(use how)
{
    // mkdtemp gives a name no other test, run or program holds, even when tests run in parallel.
    std::string pattern = (fs::temp_directory_path() / "vandrel-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    dir = pattern;
    if (how == entered) {
        previous = fs::current_path();
        fs::current_path(dir);
    }
}

tempfolder::~tempfolder()
{
    std::error_code ec;
    if (!previous.empty())
        fs::current_path(previous, ec);
    fs::remove_all(dir, ec);
}
