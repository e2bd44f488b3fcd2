// SPDX-License-Identifier: GPL-3.0-or-later
// The positions kept for the player: the history reaches 64 prompts back, a new prompt after
// going back forgets the ones that came after, and the one to go on from is written to its file.
#include "tempfolder.h"

#include "device/keeping.h"
#include "runtime/positions.h"
#include "runtime/screen.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

const positions::layout program{42, 100, 1, 0};

struct Keeping : ::testing::Test {
    double counter = 0;
    tempfolder dir;
    std::string file = (dir / "position.pos").string();

    void SetUp() override
    {
        positions::reset();
        screen::reset();
        keeping::start(program, file);
        positions::variables vars;
        vars.capture = [this](positions::position& p) { p.numbers = {counter}; };
        vars.restore = [this](const positions::position& p) { counter = p.numbers[0]; };
        positions::begin(program, std::move(vars));
    }
    void TearDown() override
    {
        keeping::reset();
        positions::reset();
    }
    // The program reaches prompt n, its variable telling it.
    void prompt(int n)
    {
        counter = n;
        screen::lines()[0] = std::string(80, static_cast<char>('a' + n % 26));
        positions::at(static_cast<std::uint32_t>(n));
        positions::record();
    }
    // Where the next run would start: its prompt.
    std::uint32_t next()
    {
        keeping::continuerun();
        positions::variables vars;
        vars.capture = [this](positions::position& p) { p.numbers = {counter}; };
        vars.restore = [this](const positions::position& p) { counter = p.numbers[0]; };
        return positions::begin(program, std::move(vars));
    }
};

TEST_F(Keeping, GoesBackAsFarAsSixtyFourPrompts)
{
    EXPECT_FALSE(keeping::cancontinue());
    for (int n = 1; n <= 80; ++n)
        prompt(n);
    EXPECT_TRUE(keeping::cancontinue());
    int steps = 0;
    while (keeping::cangoback()) {
        keeping::goback();
        ++steps;
    }
    EXPECT_EQ(steps, 63);
    // The screen shows where the game stands now, and the next run starts there.
    EXPECT_EQ(screen::lines()[0][0], static_cast<char>('a' + 17 % 26));
    EXPECT_EQ(next(), 17u);
    EXPECT_EQ(counter, 17);

    // The file holds it too: a later start of the program goes on from there.
    keeping::flush();
    keeping::start(program, file);
    EXPECT_TRUE(keeping::cancontinue());
    EXPECT_FALSE(keeping::cangoback());
    EXPECT_EQ(next(), 17u);
}

TEST_F(Keeping, ANewPromptAfterGoingBackForgetsWhatCameAfter)
{
    for (int n = 1; n <= 5; ++n)
        prompt(n);
    keeping::goback();
    keeping::goback();
    EXPECT_EQ(next(), 3u);
    prompt(9);
    keeping::goback();
    EXPECT_EQ(next(), 3u);
    keeping::goback();
    EXPECT_EQ(next(), 2u);
}

TEST_F(Keeping, ARefusedFileChangesNothing)
{
    prompt(4);
    const std::string bad = (dir / "bad.pos").string();
    std::ofstream(bad) << "no position";
    EXPECT_EQ(keeping::loadfrom(bad), positionfile::refusal::foreign);
    EXPECT_EQ(next(), 4u);
    const std::string saved = (dir / "saved.pos").string();
    ASSERT_TRUE(keeping::saveto(saved));
    prompt(6);
    EXPECT_EQ(keeping::loadfrom(saved), positionfile::refusal::none);
    EXPECT_FALSE(keeping::cangoback());
    EXPECT_EQ(next(), 4u);
}

}  // namespace
