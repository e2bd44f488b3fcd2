// SPDX-License-Identifier: GPL-3.0-or-later
#include "ways.h"

std::string walk(std::initializer_list<std::string_view> steps)
{
    std::string out;
    for (std::string_view s : steps) {
        if (s.substr(0, 4) != "key ")
            out += "type ";
        out += s;
        out += '\n';
    }
    return out;
}

namespace way {

#define WAY(name, body)                    \
    const std::string& name()              \
    {                                      \
        static const std::string s = body; \
        return s;                          \
    }

WAY(start, "key n\n")
WAY(r4, start() + walk({"z", "z", "s"}))
WAY(flown, r4() + walk({"vezmi mřížku", "prozkoumej mřížku", "key a", "vezmi dopis"}))
WAY(r5, flown() + walk({"z", "z", "s", "s"}))
WAY(r6, r5() + walk({"p"}))
WAY(r7, r6() + walk({"vezmi masku", "d"}))
WAY(r9, r7() + walk({"z", "v"}))
WAY(r10, r9() + walk({"key n", "key n"}))
WAY(r14, r10() + walk({"vezmi pušku", "j", "s", "j"}))
WAY(r15, r14() + walk({"s"}))
WAY(r18, r15() + walk({"s", "d", "z"}))
WAY(a, r18() + walk({"s", "polož masku", "s", "z", "vezmi skafandr", "z", "z"}))
WAY(b, a() + walk({"s"}))
WAY(c, b() + walk({"vezmi masku", "z", "v", "vezmi lístek", "prozkoumej lístek", "v"}))
WAY(d, c() + walk({"vyber pušku"}))
WAY(e, d() + walk({"v", "prozkoumej jed", "pij jed", "v", "v"}))
WAY(f, e() + walk({"s", "j", "v", "v", "v", "v", "v", "v", "v"}))
WAY(g, f() + walk({"z", "v", "n", "n", "v"}))
WAY(h, g() + walk({"j", "vezmi filtr", "z", "z"}))
WAY(i, h() + walk({"v", "v", "v"}))
WAY(won, i() + walk({"key n", "key n", "key a"}))

#undef WAY

}  // namespace way

const std::vector<walkthrough>& walkthroughs()
{
    static const std::vector<walkthrough> all = {
        {"won", way::won() + walk({"key x", "key n"})},
        {"deathandreplay", way::start() + walk({"v", "a", "key n", "v", "ne"})},
        {"falls", way::r10() + walk({"v", "z"})},
        {"judge", way::d() + walk({"v"})},
        {"burns", way::a() + walk({"inventář", "slovník", "s"})},
        {"review", "key Up\nkey Down\nkey Right\nkey End\nkey Escape\n" + way::start() +
                       "dialog\npress Up\nkey Escape\nclose\n"},
        {"scriptleft", way::start() + walk({"z", "z"})},
        // The menu's accelerators during a run, at the game's first INKEY$: the braille keyboard
        // switches on and off; Start, Sounds, Voice, Use SAPI 5 and Environment are refused, and
        // their keys reach the game.
        {"menubraille", "key Ctrl+B\nkey Ctrl+B\n"},
        {"menustart", "key Ctrl+S\n"},
        {"menusounds", "key Ctrl+D\n"},
        {"menuvoice", "key Ctrl+H\n"},
        {"menusapi5", "key Ctrl+P\n"},
        {"menuenvironment", "key Ctrl+E\n" + walk({"z"})}};
    return all;
}
