// SPDX-License-Identifier: GPL-3.0-or-later
// The carried game played by the core alone: no toolkit is linked, the test front end answers
// the port, and a script of the driver's form gives the entries and the keys.
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "port/port.h"
#include "program/vdrprog.h"
#include "runtime/input.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "runtime/vdrcommands.h"
#include "speech/engines.h"
#include "testport.h"
#include "ways.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The script's steps as the runtime asks for them: "type TEXT" answers an entry, "key K" an
// INKEY$ that found nothing. A step of the other kind, or none left, fails the run.
class scriptedplayer : public inputdialoghost {
public:
    explicit scriptedplayer(const std::string& script)
    {
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);)
            steps.push_back(line);
        setinputdialog(this);
        oninkeyempty([this] { userinput::keybuffer = take("key "); });
    }
    ~scriptedplayer() override
    {
        setinputdialog(nullptr);
        oninkeyempty(nullptr);
    }
    void prepare() override {}
    bool showmodal() override
    {
        entry = take("type ");
        return true;
    }
    std::string text() const override { return entry; }
    bool usedup() const { return steps.empty(); }

private:
    std::string take(const std::string& kind)
    {
        if (steps.empty() || steps.front().rfind(kind, 0) != 0)
            throw std::runtime_error("the game asked for \"" + kind + "\" but the script has " +
                                     (steps.empty() ? "nothing" : "\"" + steps.front() + "\""));
        std::string value = codepage::fromutf8(steps.front().substr(kind.size()));
        steps.pop_front();
        return value;
    }

    std::deque<std::string> steps;
    std::string entry;
};

std::string screentext()
{
    std::string all;
    for (const auto& l : screen::lines())
        all += codepage::toutf8(l) + "\n";
    return all;
}

TEST(Core, PlaysTheWinningWalkToItsGoodbyeWithNoToolkit)
{
    ASSERT_TRUE(usespeechengines("none", nullptr));
    auto output = TDXSound::openloopback();
    TDXWaveList bank(*output);
    bank.load(VANDREL_SOUNDS);
    sound::reset();
    sound::wavelist = &bank;
    vclock::setfast(true);
    userinput::reset();
    screen::reset();
    scriptedplayer player(way::won() + walk({"key x", "key n"}));

    vdrcommands::runinit();
    runprog();

    EXPECT_TRUE(player.usedup());
    EXPECT_NE(screentext().find("tak ahoj."), std::string::npos) << screentext();
    EXPECT_TRUE(testport::current().boxes.empty());
    sound::reset();
}

}  // namespace
