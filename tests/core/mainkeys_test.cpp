// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys with no toolkit: what each leaves for INKEY$, and when the arrows open
// the review.
#include "device/braille.h"
#include "device/mainkeys.h"
#include "platform/keys.h"
#include "runtime/input.h"
#include "runtime/sound.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct recordinghost : devicehost {
    std::vector<std::string> asked;
    void openreview() override { asked.push_back("review"); }
    void endprogram() override { asked.push_back("end"); }
};

struct keycase {
    const char* name;
    std::initializer_list<int> held;  // down before the key, the key itself included
    int key, mods;
    std::string character;  // what the key types; its release hands it to INKEY$
    bool started;
    std::string pressed, released;  // the key buffer after the press, and after the release
    std::vector<std::string> asked;
};

std::ostream& operator<<(std::ostream& o, const keycase& c)
{
    return o << c.name;
}

class MainKeys : public ::testing::TestWithParam<keycase> {};

const keycase keycases[] = {
    {"a letter on its release", {'A'}, 'A', 0, "a", true, "", "a", {}},
    {"Enter", {keys::enter}, keys::enter, 0, "\r", true, "\r", "\r", {}},
    {"F8 as Enter", {keys::f8}, keys::f8, 0, "", true, "\r", "", {}},
    {"Backspace", {keys::backspace}, keys::backspace, 0, "\b", true, "\b", "\b", {}},
    {"Shift+Backspace", {keys::shift, keys::backspace}, keys::backspace, keys::shiftdown, "\b", true, "\x19", "\x19", {}},
    {"Escape", {keys::escape}, keys::escape, 0, "\x1b", true, "\x1b", "\x1b", {}},
    {"F7", {keys::f7}, keys::f7, 0, "", true, "\x07", "", {}},
    {"Left", {keys::left}, keys::left, 0, "", true, "\x84", "", {}},
    {"Right with Shift", {keys::shift, keys::right}, keys::right, keys::shiftdown, "", true, "\x98", "", {}},
    {"Up and Left together", {keys::left, keys::up}, keys::up, 0, "", true, "\x85", "", {}},
    {"Up opens the review once a run has started", {keys::up}, keys::up, 0, "", true, "\x81", "", {"review"}},
    {"Down before any run only leaves its code", {keys::down}, keys::down, 0, "", false, "\x82", "", {}},
    {"Down with the space bar held", {keys::space, keys::down}, keys::down, 0, "", true, "\xa2", "", {}},
    {"Alt+F4 ends the program", {keys::alt, keys::f4}, keys::f4, keys::altdown, "", true, "", "", {"end"}},
};

TEST_P(MainKeys, LeaveForInkeyAndAsk)
{
    const keycase& c = GetParam();
    keys::clear();
    userinput::reset();
    braille::reset();
    sound::reset();
    mainwindow::programstarted = c.started;
    for (int k : c.held)
        keys::press(k);
    recordinghost host;
    FormKeyDown(c.key, c.mods, host);
    if (!c.character.empty())
        FormKeyPress(c.character);
    EXPECT_EQ(userinput::keybuffer, c.pressed);
    keys::release(c.key);
    FormKeyUp(c.key);
    EXPECT_EQ(userinput::keybuffer, c.released) << "a key code of 32 and up leaves its character when it comes up";
    EXPECT_EQ(host.asked, c.asked);
    keys::clear();
    mainwindow::reset();
}

INSTANTIATE_TEST_SUITE_P(Core, MainKeys, ::testing::ValuesIn(keycases));

}  // namespace
