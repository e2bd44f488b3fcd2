// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's headless driver and the terminal edition's play the same walks through the same
// core: their traces, screens and exit statuses are the same.
#include "headless.h"
#include "ways.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

void PrintTo(const walkthrough& w, std::ostream* out)
{
    *out << w.name;
}

namespace {

class editions : public ::testing::TestWithParam<walkthrough> {};

TEST_P(editions, WriteTheSameTraceAndScreen)
{
    headlessoptions desktop, term;
    term.program = "vandrel-term";
    const auto a = runheadless(GetParam().script, desktop);
    const auto b = runheadless(GetParam().script, term);
    EXPECT_EQ(a.status, b.status) << b.stderrtext;
    ASSERT_FALSE(a.trace.empty());
    EXPECT_EQ(a.screen, b.screen);
    ASSERT_EQ(a.trace.size(), b.trace.size()) << b.stderrtext;
    for (std::size_t i = 0; i < a.trace.size(); ++i)
        ASSERT_EQ(a.trace[i], b.trace[i]) << "event " << i << ": " << a.trace[i].event() << " / " << b.trace[i].event();
}

INSTANTIATE_TEST_SUITE_P(Walks, editions, ::testing::ValuesIn(walkthroughs()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the menu walks show: an item refused during a run lets its key through to the game's
// INKEY$, as a disabled accelerator does; one that is usable sounds its two notes each time.
TEST(Menu, DuringARunTheSameItemsAreRefused)
{
    const std::map<std::string, std::string> refused = {{"menustart", "\x13"},
                                                        {"menusounds", "\x04"},
                                                        {"menuvoice", "\x08"},
                                                        {"menusapi5", "\x10"},
                                                        {"menuenvironment", "\x05"}};
    for (const auto& w : walkthroughs()) {
        const std::string name = w.name;
        if (name.rfind("menu", 0) != 0)
            continue;
        const auto r = runheadless(w.script);
        std::vector<std::string> inkeys, notes;
        for (const auto& e : r.trace) {
            if (e.event() == "inkey")
                inkeys.push_back(e["value"]);
            if (e.event() == "play" && e["duration"] == "50")
                notes.push_back(e["notes"]);
        }
        if (const auto it = refused.find(name); it != refused.end()) {
            ASSERT_FALSE(inkeys.empty()) << name;
            EXPECT_EQ(inkeys.front(), it->second) << name;
        } else {
            EXPECT_TRUE(inkeys.empty()) << name;
            // On (400, 600) and off (600, 400).
            const std::vector<std::string> toggled = {"[400]", "[600]", "[600]", "[400]"};
            EXPECT_EQ(notes, toggled) << name;
        }
    }
}

}  // namespace
