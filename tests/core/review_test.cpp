// SPDX-License-Identifier: GPL-3.0-or-later
// The screen review's caret with no toolkit: moves along the copy, Up and Down keeping their
// column, and the opening rule of memory cell 50730.
#include "device/review.h"
#include "platform/keys.h"
#include "runtime/input.h"
#include "runtime/memory.h"
#include "runtime/screen.h"
#include "runtime/vdrcommands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct movecase {
    const char* name;
    std::pair<std::size_t, std::size_t> from;  // line, column
    std::vector<std::pair<int, int>> keys;      // key, modifiers
    std::pair<std::size_t, std::size_t> to;
};

std::ostream& operator<<(std::ostream& o, const movecase& c)
{
    return o << c.name;
}

class ReviewMoves : public ::testing::TestWithParam<movecase> {};

const movecase movecases[] = {
    {"Right along a line", {0, 2}, {{keys::right, 0}}, {0, 3}},
    {"Right past a line's end to the next", {0, 5}, {{keys::right, 0}}, {1, 0}},
    {"Left back over a break", {1, 0}, {{keys::left, 0}}, {0, 5}},
    {"Left at the very start stays", {0, 0}, {{keys::left, 0}}, {0, 0}},
    {"Down keeps the column", {1, 1}, {{keys::down, 0}}, {2, 1}},
    {"Down to a shorter line stops at its end", {0, 4}, {{keys::down, 0}}, {1, 2}},
    {"Down to a shorter line, then on: the column comes back", {0, 5}, {{keys::down, 0}, {keys::down, 0}}, {2, 5}},
    {"Down from the last line to the empty one after it", {2, 3}, {{keys::down, 0}}, {3, 0}},
    {"Down on the empty last line stays", {3, 0}, {{keys::down, 0}}, {3, 0}},
    {"Up on the first line stays", {0, 3}, {{keys::up, 0}}, {0, 3}},
    {"Home and End of a line", {1, 1}, {{keys::end, 0}}, {1, 2}},
    {"Home", {1, 1}, {{keys::home, 0}}, {1, 0}},
    {"Ctrl+End to the end of the text", {0, 1}, {{keys::end, keys::ctrldown}}, {3, 0}},
    {"Ctrl+Home to its start", {2, 1}, {{keys::home, keys::ctrldown}}, {0, 0}},
    {"End sets the column that Up keeps", {1, 0}, {{keys::end, 0}, {keys::up, 0}}, {0, 2}},
};

TEST_P(ReviewMoves, CaretReaches)
{
    const movecase& c = GetParam();
    screenreview::reset();
    screenreview::copy = screencopy({"abcde", "fg", "hijklm"});
    reviewsync(screenreview::copy.linestart(c.from.first) + c.from.second);
    for (const auto& [key, mods] : c.keys) {
        ASSERT_TRUE(reviewmoves(key, mods));
        movereview(key, mods);
    }
    const std::size_t line = screenreview::copy.lineof(screenreview::caret);
    EXPECT_EQ(line, c.to.first);
    EXPECT_EQ(screenreview::caret - screenreview::copy.linestart(line), c.to.second);
}

INSTANTIATE_TEST_SUITE_P(Core, ReviewMoves, ::testing::ValuesIn(movecases));

TEST(Review, CtrlArrowsMoveByWordsAndRunsOfMarksAndOverLineBreaks)
{
    screenreview::reset();
    screenreview::copy = screencopy({"GO NORTH, NOW", "AT (LAST)"});
    using spot = std::pair<std::size_t, std::size_t>;
    auto walk = [](int key) {
        EXPECT_TRUE(reviewmoves(key, keys::ctrldown));
        movereview(key, keys::ctrldown);
        const std::size_t line = screenreview::copy.lineof(screenreview::caret);
        return spot{line, screenreview::caret - screenreview::copy.linestart(line)};
    };
    std::vector<spot> right, left;
    for (int i = 0; i < 9; ++i)
        right.push_back(walk(keys::right));
    for (int i = 0; i < 9; ++i)
        left.push_back(walk(keys::left));
    EXPECT_EQ(right, (std::vector<spot>{{0, 3}, {0, 8}, {0, 10}, {0, 13}, {1, 0}, {1, 3}, {1, 4}, {1, 8}, {1, 9}}));
    EXPECT_EQ(left, (std::vector<spot>{{1, 8}, {1, 4}, {1, 3}, {1, 0}, {0, 13}, {0, 10}, {0, 8}, {0, 3}, {0, 0}}));
}

TEST(Review, PagesAreTheTextViewsMovesAndTheProgramMayForbidTheReview)
{
    EXPECT_FALSE(reviewmoves(keys::right, keys::shiftdown));
    EXPECT_FALSE(reviewmoves(33, 0));  // Page Up

    memory::reset();
    screen::reset();
    userinput::keybuffer = "x";
    EXPECT_FALSE(reviewforbidden());
    reviewopened();
    EXPECT_EQ(userinput::keybuffer, "");
    EXPECT_EQ(screenreview::copy.lines().size(), 24u);
    EXPECT_EQ(screenreview::caret, 0u);
    vdrcommands::poke(50730, 1);
    EXPECT_TRUE(reviewforbidden());
    memory::reset();
}

}  // namespace
