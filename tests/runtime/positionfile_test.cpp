// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as bytes: what is written reads back the same, and anything else is refused with its
// reason, the position asked for left as it was.
#include "tempfolder.h"

#include "runtime/positionfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

const positions::layout program{0x1234567890abcdefULL, 5, 3, 2};

positions::position sample()
{
    positions::position p;
    p.program = program.program;
    p.prompt = 4;
    p.numbers = {1, -0.5, 1e300};
    p.strings = {"vezmi dopis", std::string("\0\xFF", 2)};
    p.returns = {7, 3};
    p.screen.assign(24, "");
    p.screen[0] = std::string(80, 'x');
    p.row = 23;
    p.column = 80;
    p.printmode = 2;
    p.memory.assign(65536, 0);
    p.memory[50790] = 6;
    p.octave = 3;
    p.duration = 750;
    p.pitched = true;
    p.pitch = 70;
    p.keybuffer = "a";
    return p;
}

// Puts the length and the checksum right after an edit of the body, as a writer would have.
std::string sealed(std::string bytes)
{
    const std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - 22 - 4);
    std::memcpy(&bytes[18], &length, 4);
    const std::uint32_t sum = positionfile::checksum(bytes.data(), bytes.size() - 4);
    std::memcpy(&bytes[bytes.size() - 4], &sum, 4);
    return bytes;
}

TEST(PositionFile, ReadsBackWhatItWrote)
{
    const positions::position p = sample();
    const std::string bytes = positionfile::encode(p);
    positions::position back;
    ASSERT_EQ(positionfile::decode(bytes, program, back), positionfile::refusal::none);
    EXPECT_EQ(back, p);
    EXPECT_EQ(positionfile::encode(back), bytes);

    tempfolder dir;
    const std::string file = (dir / "one.pos").string();
    ASSERT_TRUE(positionfile::save(file, p));
    positions::position loaded;
    ASSERT_EQ(positionfile::load(file, program, loaded), positionfile::refusal::none);
    EXPECT_EQ(loaded, p);
    EXPECT_FALSE(positionfile::save((dir / "no" / "such.pos").string(), p));
}

TEST(PositionFile, RefusesWhatIsNotAPositionOfThisProgram)
{
    using positionfile::refusal;
    const std::string good = positionfile::encode(sample());
    std::string newer = good;
    newer[8] = 2;
    std::string flipped = good;
    flipped[100] ^= 1;
    positions::position other = sample();
    other.program ^= 1;
    positions::position outside = sample();
    outside.prompt = program.prompts + 1;
    positions::position fewer = sample();
    fewer.numbers.pop_back();
    positions::position shortline = sample();
    shortline.screen[3] = "abc";
    positions::position lowcursor = sample();
    lowcursor.row = 24;
    const struct {
        const char* what;
        std::string bytes;
        refusal why;
    } cases[] = {
        {"empty", "", refusal::foreign},
        {"a settings file", "[view]\ncontrast=1\n", refusal::foreign},
        {"the mark alone", good.substr(0, 8), refusal::damaged},
        {"cut short", good.substr(0, good.size() - 1), refusal::damaged},
        {"a byte more", good + "x", refusal::damaged},
        {"a bit flipped", flipped, refusal::damaged},
        {"a newer version", sealed(newer), refusal::newer},
        {"another program", positionfile::encode(other), refusal::otherprogram},
        {"a prompt it lacks", positionfile::encode(outside), refusal::damaged},
        {"fewer variables", positionfile::encode(fewer), refusal::damaged},
        {"a short screen line", positionfile::encode(shortline), refusal::damaged},
        {"the cursor below the screen", positionfile::encode(lowcursor), refusal::damaged},
        {"more strings than the body holds", sealed(good.substr(0, 22 + 4 + 4 + 3 * 8) + std::string("\x10\0\0\0", 4) +
                                                    std::string(4, '\0')),
         refusal::damaged},
    };
    for (const auto& c : cases) {
        positions::position p = sample();
        p.prompt = 99;
        EXPECT_EQ(positionfile::decode(c.bytes, program, p), c.why) << c.what;
        EXPECT_EQ(p.prompt, 99u) << c.what << ": the position was changed";
    }
    tempfolder dir;
    positions::position p;
    EXPECT_EQ(positionfile::load((dir / "missing.pos").string(), program, p), refusal::unreadable);
    EXPECT_EQ(positionfile::load(dir.path().string(), program, p), refusal::unreadable);
}

}  // namespace
