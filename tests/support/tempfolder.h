// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder of its own for one test (or one test program), removed with everything in it
// at the end. Entered, it is the current directory meanwhile, as the program and its loaders open
// their files by bare name; the directory before it comes back at the end.
#pragma once

#include <filesystem>
#include <string>

class tempfolder {
public:
    enum use { aside, entered };

    explicit tempfolder(use how = aside);
    ~tempfolder();
    tempfolder(const tempfolder&) = delete;
    tempfolder& operator=(const tempfolder&) = delete;

    const std::filesystem::path& path() const { return dir; }
    // A file or folder in it.
    std::filesystem::path operator/(const std::string& name) const { return dir / name; }

private:
    std::filesystem::path dir;
    std::filesystem::path previous;  // empty unless entered
};
