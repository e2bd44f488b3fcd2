// SPDX-License-Identifier: GPL-3.0-or-later
// Where a main window under test starts: a fresh folder, entered, that holds the wave bank and
// the settings file; message boxes are answered as they show.
#pragma once

#include "answerer.h"
#include "tempfolder.h"

#include "device/settings.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <filesystem>

class startfolder : public ::testing::Test {
protected:
    tempfolder dir{tempfolder::entered};
    boxanswerer answerer;

    void SetUp() override
    {
        messages::resetend();
        settings::settingsfile = (dir / "vandrel.ini").string();
        std::filesystem::copy_file(std::filesystem::path(VANDREL_RUN_DIR) / "sounds.dat", dir / "sounds.dat");
    }
};
