// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille.h"

#include "text/keytables.h"

#include "platform/keys.h"

using keytables::brlcharcount;
using keytables::brlchars;
using keytables::brlprefixcount;
using keytables::brlprefixes;

namespace braille {

bool braillekeys = false;
std::string chord;
std::string pendingprefix;

void reset()
{
    braillekeys = false;
    chord.clear();
    pendingprefix.clear();
}

}  // namespace braille

using braille::chord;
using braille::pendingprefix;

void samplechord()
{
    chord.clear();
    for (int dot = 0; dot < 6; ++dot)
        if (keys::isdown(braille::dotkeys[dot]))
            chord += static_cast<char>('1' + dot);
    if (chord.empty()) {
        if (keys::isdown(keys::space))
            chord.push_back(' ');
        pendingprefix.clear();
    }
}

std::string brltranslate(const std::string& dots)
{
    if (dots.empty())
        return "";
    if (dots == " ") {
        pendingprefix.clear();
        return " ";
    }
    for (int i = 1; i <= brlprefixcount; ++i)
        if (brlprefixes[i].dots == dots) {
            pendingprefix = brlprefixes[i].name;
            return "";
        }
    for (int i = 1; i <= brlcharcount; ++i)
        if (brlchars[i].dots == dots && brlchars[i].prefix == pendingprefix) {
            if (pendingprefix == "#cap")
                pendingprefix.clear();
            return brlchars[i].chars;
        }
    return "";
}
