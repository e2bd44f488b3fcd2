// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry.h"

#include "braille.h"
#include "reading.h"

#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/screenreader.h"
#include "runtime/vdrcommands.h"
#include "speech/service.h"
#include "text/resourcelocalizer.h"

#include <algorithm>

using braille::braillekeys;
using braille::chord;
using braille::pendingprefix;

namespace entrydialog {

std::string text;
std::size_t caret = 0;
std::string dlgpending;
std::string dlgprefix;
bool dlgannounce = false;
bool dlgedge = false;

void reset()
{
    text.clear();
    caret = 0;
    dlgpending.clear();
    dlgprefix.clear();
    dlgannounce = false;
    dlgedge = false;
}

}  // namespace entrydialog

using entrydialog::caret;
using entrydialog::dlgannounce;
using entrydialog::dlgedge;
using entrydialog::dlgpending;
using entrydialog::dlgprefix;
using entrydialog::text;

namespace {

// The character at position i of the entry, or "" past its end.
std::string charat(const std::string& entry, std::size_t i)
{
    return i < entry.size() ? entry.substr(i, 1) : std::string();
}

bool space(char c)
{
    return c == ' ' || c == '\t';
}

// Letters, digits and the code page's accented letters make words; other marks stand alone.
bool wordchar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0xC0 ||
           u == 0x8A || u == 0x8C || u == 0x8D || u == 0x8E || u == 0x8F || u == 0x9A || u == 0x9C || u == 0x9D ||
           u == 0x9E || u == 0x9F || u == 0xA3 || u == 0xA5 || u == 0xAA || u == 0xAF || u == 0xB3 || u == 0xB9 ||
           u == 0xBA || u == 0xBC || u == 0xBE || u == 0xBF;
}

// Ctrl+Right: past the word (or the one mark) at pos and the spaces after it.
std::size_t wordforward(const std::string& t, std::size_t pos)
{
    if (pos < t.size() && wordchar(t[pos]))
        while (pos < t.size() && wordchar(t[pos]))
            ++pos;
    else if (pos < t.size() && !space(t[pos]))
        ++pos;
    while (pos < t.size() && space(t[pos]))
        ++pos;
    return pos;
}

// Ctrl+Left: back over the spaces before pos, to the start of the word (or the one mark) there.
std::size_t wordback(const std::string& t, std::size_t pos)
{
    while (pos > 0 && space(t[pos - 1]))
        --pos;
    if (pos > 0 && wordchar(t[pos - 1]))
        while (pos > 0 && wordchar(t[pos - 1]))
            --pos;
    else if (pos > 0)
        --pos;
    return pos;
}

// The entry's own edit for a key that entryedits() takes.
void editentry(int key, int mods, const std::string& character, entryhost& host)
{
    const bool ctrl = mods & keys::ctrldown;
    switch (key) {
    case keys::backspace:
        if (caret > 0)
            text.erase(--caret, 1);
        return;
    case keys::del:
        if (caret < text.size())
            text.erase(caret, 1);
        return;
    case keys::left:
        caret = ctrl ? wordback(text, caret) : caret - (caret > 0);
        return;
    case keys::right:
        caret = ctrl ? wordforward(text, caret) : std::min(caret + 1, text.size());
        return;
    case keys::home:
        caret = 0;
        return;
    case keys::end:
        caret = text.size();
        return;
    case keys::enter:
        host.confirm();
        return;
    default:
        text.insert(caret, character);
        caret += character.size();
    }
}

}  // namespace

std::string keytochar(int key, const std::string& character)
{
    if (key == keys::slash)
        return {};
    return character;
}

bool entryedits(int key, int mods, const std::string& character)
{
    const bool shift = mods & keys::shiftdown, ctrl = mods & keys::ctrldown, alt = mods & keys::altdown;
    switch (key) {
    case keys::left:
    case keys::right:
    case keys::home:
    case keys::end:
        // With Shift they select, which the front end's edit box does.
        return !shift && !alt;
    case keys::backspace:
    case keys::del:
        // With Ctrl they remove a word, as the front end's edit box does.
        return !ctrl && !alt;
    case keys::enter:
        return !ctrl && !alt;
    default:
        return !ctrl && character.size() == 1 && static_cast<unsigned char>(character[0]) >= 32 &&
               character[0] != '\x7f';
    }
}

void entrysync(const std::string& t, std::size_t c)
{
    text = t;
    caret = std::min(c, text.size());
}

std::string inputeditKeyDown(int key, int mods, const std::string& character, entryhost& host)
{
    stopspeech();
    const bool alt = mods & keys::altdown;
    std::string echo;
    if (key == keys::backspace) {
        vdrcommands::click(2);
        if (caret > 0)
            echo = charat(text, caret - 1);
        else
            vdrcommands::beep();
    } else if (key == keys::del) {
        vdrcommands::click(2);
        if (caret < text.size())
            echo = charat(text, caret);
        else
            vdrcommands::beep();
    } else if (key == keys::up && alt) {
        speakwait(text.empty() ? message(29) : text);
    } else if (!braillekeys && !screenreader::echoestyping()) {
        // In braille mode the chord's own echo names the character instead.
        echo = keytochar(key, character);
    }
    if ((key == keys::up || key == keys::down) && !alt)
        host.openreview();
    if (key == keys::f4 && alt)
        host.endprogram();
    return echo;
}

bool inputeditKeyPress(const std::string& character)
{
    if (!braillekeys)
        return true;
    dlgpending.clear();
    chord.clear();
    const bool control = character.size() == 1 && static_cast<unsigned char>(character[0]) < 32;
    samplechord();
    pendingprefix = dlgprefix;
    dlgpending = brltranslate(chord);
    if (!dlgpending.empty())
        speakkey(dlgpending.substr(0, 1), true);
    return control;
}

void entrykeydown(int key, int mods, const std::string& character, entryhost& host,
                  const std::function<void()>& edit, const entrystep& step, bool frontedits)
{
    std::string echo;
    step([&] { echo = inputeditKeyDown(key, mods, character, host); });
    // Alt+F4 has ended the program.
    if (messages::ending())
        return;
    bool pass = true;
    // The dialog has no Cancel button: Escape leaves it open.
    if (key == keys::escape)
        pass = false;
    else if (!character.empty())
        step([&] { pass = inputeditKeyPress(character); });
    if (pass) {
        if (!frontedits && entryedits(key, mods, character))
            step([&] { editentry(key, mods, character, host); });
        else if (edit)
            edit();
    }
    // Besides a typed character's name, the echo is what Backspace or Delete removed.
    step([&] { speakkey(echo, key != keys::backspace && key != keys::del); });
}

void inputeditKeyUp(int key, int mods)
{
    if (braillekeys) {
        pendingprefix = dlgprefix;
        dlgpending = brltranslate(chord);
        dlgprefix = pendingprefix;
        chord.clear();
        if (!dlgpending.empty()) {
            // A cell's text goes in at the caret: at the end the caret stays at the end, inside
            // it moves past the first character.
            const bool atend = caret >= text.size();
            text.insert(caret, dlgpending);
            caret = atend ? text.size() : caret + 1;
        }
        dlgpending.clear();
    }

    const bool ctrl = mods & keys::ctrldown;
    switch (key) {
    case keys::left:
        if (text.empty())
            dlgedge = true;
        else if (ctrl)
            speakwait(wordat(text, caret));
        else
            speakkey(charat(text, caret));
        if (caret > 0)
            dlgedge = false;
        else if (!dlgedge)
            dlgedge = true;
        else
            vdrcommands::beep();
        break;
    case keys::right:
        if (caret < text.size()) {
            if (ctrl) {
                speakwait(wordat(text, caret));
            } else {
                dlgedge = false;
                speakkey(charat(text, caret));
            }
        } else if (!dlgedge) {
            dlgedge = true;
            vdrcommands::click(2);
        } else {
            vdrcommands::click(2);
            vdrcommands::beep();
        }
        break;
    case keys::home:
        speakkey(charat(text, caret));
        break;
    case keys::end:
        vdrcommands::click(2);
        vdrcommands::beep();
        break;
    default:
        break;
    }
}

void inputeditEnter()
{
    pendingprefix.clear();
    if (dlgannounce) {
        stopspeech();
        speakwait(text.empty() ? message(29) : text);
    } else {
        dlgannounce = true;
    }
}

void buttonEnter(const std::string& caption)
{
    stopspeech();
    dlgannounce = true;
    speakwait(caption);
}

void entryclosed()
{
    dlgannounce = false;
    pendingprefix.clear();
}

void entryprepared()
{
    text.clear();
    caret = 0;
}
