// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainkeys.h"

#include "braille.h"

#include "platform/keys.h"
#include "runtime/input.h"
#include "runtime/sound.h"
#include "speech/service.h"

using braille::braillekeys;
using braille::chord;
using sound::noteplaying;
using userinput::keybuffer;
using userinput::lastkeychar;

namespace mainwindow {

bool programstarted = false;

void reset()
{
    programstarted = false;
}

}  // namespace mainwindow

using mainwindow::programstarted;

void FormKeyDown(int key, int mods, devicehost& host)
{
    if (braillekeys)
        chord.clear();
    stopspeech();
    if (noteplaying)
        endnote();
    const bool withshift = mods & keys::shiftdown;
    switch (key) {
    case keys::backspace:
    case keys::f6:
        keybuffer = withshift ? "\x19" : "\x08";
        break;
    case keys::enter:
    case keys::f8:
        keybuffer = "\r";
        break;
    case keys::escape:
        keybuffer = "\x1b";
        break;
    case keys::f7:
        keybuffer = "\x07";
        break;
    case keys::shift:
    case keys::ctrl:
    case keys::alt:
        keybuffer.clear();
        break;
    case keys::f4:
        if (mods & keys::altdown)
            host.endprogram();
        break;
    case keys::left:
    case keys::up:
    case keys::right:
    case keys::down: {
        int code = 128;
        if (keys::isdown(keys::up))
            code += 1;
        if (keys::isdown(keys::down))
            code += 2;
        if (keys::isdown(keys::left))
            code += 4;
        if (keys::isdown(keys::right))
            code += 8;
        keybuffer = std::string(1, static_cast<char>(code));
        const bool space = keys::isdown(keys::space);
        if ((code == 129 || code == 130) && !withshift && !space && programstarted)
            host.openreview();
        if (!keybuffer.empty())
            keybuffer[0] = static_cast<char>(static_cast<unsigned char>(keybuffer[0]) + (withshift ? 16 : 0) +
                                             (space ? 32 : 0));
        break;
    }
    default:
        break;
    }
}

void FormKeyPress(const std::string& character)
{
    lastkeychar = character;
    if (braillekeys)
        samplechord();
}

void FormKeyUp(int key)
{
    if (braillekeys) {
        lastkeychar = brltranslate(chord);
        chord.clear();
    }
    if (key >= 32)
        keybuffer = lastkeychar;
    lastkeychar.clear();
}
