// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's headless driver and the terminal edition's play the same walks through the same
// core: their traces, screens and exit statuses are the same.
#include "headless.h"
#include "ways.h"

#include <gtest/gtest.h>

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

}  // namespace
