// SPDX-License-Identifier: GPL-3.0-or-later
// The script's key names and typed characters become the keys the desktop's keyboard delivers:
// the device's key number, the modifiers, and the character typed in code page 1250.
#include "platform/codepage.h"
#include "platform/keys.h"
#include "script/keynames.h"

#include <gtest/gtest.h>

namespace {

struct keycase {
    const char* given;
    bool named;
    int code;
    int mods;
    const char* typed;  // UTF-8
};

TEST(KeyNames, GiveTheDesktopsKeys)
{
    const keycase cases[] = {
        {"a", true, 'A', 0, "a"},
        {"ř", true, 255, 0, "ř"},
        {"Shift+ř", true, 255, keys::shiftdown, "Ř"},
        {"?", true, keys::slash, 0, "?"},
        {"Enter", true, keys::enter, 0, "\r"},
        {"Shift+Enter", true, keys::enter, keys::shiftdown, "\r"},
        {"Space", true, keys::space, 0, " "},
        {"Delete", true, keys::del, 0, ""},
        {"Ctrl+B", true, 'B', keys::ctrldown, "\x02"},
        {"Ctrl+1", true, '1', keys::ctrldown, ""},
        {"Alt+F4", true, keys::f4, keys::altdown, ""},
        {"F12", true, keys::f1 + 11, 0, ""},
        {"Ž", false, 255, keys::shiftdown, "Ž"},
        {"z", false, 'Z', 0, "z"},
        {"Z", false, 'Z', keys::shiftdown, "Z"},
        {",", false, 188, 0, ","},
    };
    for (const auto& c : cases) {
        const devicekey k = c.named ? namedkey(c.given) : typedkey(c.given);
        EXPECT_EQ(k.code, c.code) << c.given;
        EXPECT_EQ(k.mods, c.mods) << c.given;
        EXPECT_EQ(k.character, codepage::fromutf8(c.typed)) << c.given;
    }
}

}  // namespace
