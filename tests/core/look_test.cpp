// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's look: the zoom's steps and where the look is stored.
#include "tempfolder.h"

#include "device/look.h"
#include "device/settingsfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

using settings::settingsfile;

namespace {

TEST(LookSteps, LargerAndSmallerGoToTheNextStepAndStopAtTheEnds)
{
    const std::tuple<int, int, int> cases[] = {
        {100, 125, 100}, {125, 150, 100}, {175, 200, 150}, {300, 400, 250}, {400, 400, 300}};
    for (auto [percent, larger, smaller] : cases) {
        EXPECT_EQ(look::larger(percent), larger) << percent;
        EXPECT_EQ(look::smaller(percent), smaller) << percent;
    }
}

struct LookSettings : ::testing::Test {
    tempfolder dir;
    void SetUp() override { settingsfile = (dir / "game.ini").string(); }
    void TearDown() override { look::reset(); }
};

TEST_F(LookSettings, GarbageOrOutOfRangeGivesTheDefaults)
{
    struct row {
        const char* file;
        int zoom;
        bool contrast;
    };
    const row rows[] = {
        {"", 100, false},
        {"[view]\nzoom=150\ncontrast=1\n", 150, true},
        {"[VIEW]\nZoom=0x7d\n", 125, false},
        {"[view]\nzoom=175\n", 175, false},
        {"[view]\nzoom=400\n", 400, false},
        {"[view]\nzoom=99\ncontrast=2\n", 100, false},
        {"[view]\nzoom=401\ncontrast=-1\n", 100, false},
        {"[view]\nzoom=-150\ncontrast=yes\n", 100, false},
        {"[view]\nzoom=150%\ncontrast=\n", 100, false},
        {"[view]\nzoom=99999999999\ncontrast=1x\n", 100, false},
        {"[view]\nzoom\n[contrast]\ncontrast=1\n", 100, false},
    };
    for (const row& r : rows) {
        std::ofstream(settingsfile) << r.file;
        look::zoom = 300;
        look::contrast = !r.contrast;
        look::load();
        EXPECT_EQ(look::zoom, r.zoom) << r.file;
        EXPECT_EQ(look::contrast, r.contrast) << r.file;
    }
}

TEST_F(LookSettings, StoredInASectionOfTheirOwn)
{
    std::ofstream(settingsfile) << "[screenreader]\nmode=1\n";
    look::zoom = 250;
    look::contrast = true;
    look::save();
    std::ifstream in(settingsfile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[screenreader]\nmode=1\n[view]\nzoom=250\ncontrast=1\n");
}

}  // namespace
