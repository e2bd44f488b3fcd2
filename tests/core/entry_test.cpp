// SPDX-License-Identifier: GPL-3.0-or-later
// The talking entry with no toolkit: each key's echo, its edit of the text and caret, the edge
// signals, and what it asks of the dialog around it.
#include "device/braille.h"
#include "device/entry.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/screenreader.h"
#include "platform/trace.h"
#include "runtime/sound.h"
#include "text/keytables.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct recordinghost : entryhost {
    std::vector<std::string> asked;
    void openreview() override { asked.push_back("review"); }
    void endprogram() override { asked.push_back("end"); }
    void confirm() override { asked.push_back("ok"); }
};

struct keycase {
    const char* name;
    std::string text;
    std::size_t caret;
    int key, mods;
    std::string character;
    // What the key gives to echo, the entry after it, the signals and the dialog's part.
    std::string echo;
    std::string after;
    std::size_t caretafter;
    std::vector<std::string> signals;
    std::vector<std::string> asked;
};

std::ostream& operator<<(std::ostream& o, const keycase& c)
{
    return o << c.name;
}

class EntryKeys : public ::testing::TestWithParam<keycase> {
protected:
    tempfolder dir;
    void SetUp() override
    {
        entrydialog::reset();
        braille::reset();
        sound::reset();
        sound::vandrelsounds = false;  // signals are traced, nothing sounds
        trace::open((dir.path() / "trace.jsonl").string());
    }
    void TearDown() override
    {
        trace::close();
        sound::reset();
    }
    std::vector<std::string> signals()
    {
        trace::close();
        std::vector<std::string> out;
        std::ifstream in(dir.path() / "trace.jsonl");
        for (std::string l; std::getline(in, l);)
            if (l.find("\"event\":\"beep\"") != std::string::npos)
                out.push_back("beep");
            else if (l.find("\"event\":\"click\"") != std::string::npos)
                out.push_back("click");
        return out;
    }
};

const keycase keycases[] = {
    {"a letter goes in at the caret and echoes", "vezmi", 2, 'A', 0, "a", "a", "veazmi", 3, {}, {}},
    {"a capital with Shift", "", 0, 'A', keys::shiftdown, "A", "A", "A", 1, {}, {}},
    {"Backspace names what it removes", "ab", 2, keys::backspace, 0, "\b", "b", "a", 1, {"click"}, {}},
    {"Backspace at the start beeps", "ab", 0, keys::backspace, 0, "\b", "", "ab", 0, {"click", "beep"}, {}},
    {"Delete names what it removes", "ab", 0, keys::del, 0, "\x7f", "a", "b", 0, {"click"}, {}},
    {"Delete at the end beeps", "ab", 2, keys::del, 0, "\x7f", "", "ab", 2, {"click", "beep"}, {}},
    {"Left moves one back", "ab", 2, keys::left, 0, "", "", "ab", 1, {}, {}},
    {"Left at the start stays", "ab", 0, keys::left, 0, "", "", "ab", 0, {}, {}},
    {"Right moves one on", "ab", 0, keys::right, 0, "", "", "ab", 1, {}, {}},
    {"Home and End", "abc", 1, keys::home, 0, "", "", "abc", 0, {}, {}},
    {"End", "abc", 1, keys::end, 0, "", "", "abc", 3, {}, {}},
    {"Ctrl+Left to the word's start", "vezmi dopis", 11, keys::left, keys::ctrldown, "", "", "vezmi dopis", 6, {}, {}},
    {"Ctrl+Left over the space", "vezmi dopis", 6, keys::left, keys::ctrldown, "", "", "vezmi dopis", 0, {}, {}},
    {"Ctrl+Right to the next word", "vezmi dopis", 0, keys::right, keys::ctrldown, "", "", "vezmi dopis", 6, {}, {}},
    {"Ctrl+Right to the end", "vezmi dopis", 6, keys::right, keys::ctrldown, "", "", "vezmi dopis", 11, {}, {}},
    {"Enter closes with OK and says the line's end", "ab", 1, keys::enter, 0, "\r", "\r", "ab", 1, {}, {"ok"}},
    {"Escape leaves the dialog open and the entry alone", "ab", 1, keys::escape, 0, "\x1b", "\x1b", "ab", 1, {}, {}},
    {"Up opens the review", "ab", 1, keys::up, 0, "", "", "ab", 1, {}, {"review"}},
    {"Down opens the review", "ab", 1, keys::down, 0, "", "", "ab", 1, {}, {"review"}},
    {"Alt+F4 ends the program", "ab", 1, keys::f4, keys::altdown, "", "", "ab", 1, {}, {"end"}},
    {"the slash key types nothing of its own name", "", 0, keys::slash, 0, "/", "", "/", 1, {}, {}},
};

TEST_P(EntryKeys, EchoEditSignalAndAsk)
{
    const keycase& c = GetParam();
    // Before the edit: the echo, the signals and what the dialog is asked.
    entrysync(c.text, c.caret);
    recordinghost before;
    EXPECT_EQ(inputeditKeyDown(c.key, c.mods, c.character, before), c.echo);
    EXPECT_EQ(signals(), c.signals);
    // OK comes with the edit, after the echo is known.
    std::vector<std::string> beforeok = c.asked;
    std::erase(beforeok, "ok");
    EXPECT_EQ(before.asked, beforeok);

    // The whole key: the entry edits for itself; the front end's edit box is left keys that
    // edit nothing (an arrow up, a function key).
    entrysync(c.text, c.caret);
    recordinghost host;
    entrykeydown(c.key, c.mods, c.character, host, [] {}, [](const std::function<void()>& step) { step(); });
    EXPECT_EQ(entrydialog::text, c.after);
    EXPECT_EQ(entrydialog::caret, c.caretafter);
    EXPECT_EQ(host.asked, c.asked);
}

TEST(Entry, SelectionsAndTheClipboardAreTheFrontEndsEdit)
{
    entrydialog::reset();
    sound::reset();
    sound::vandrelsounds = false;
    recordinghost host;
    int edits = 0;
    const auto step = [](const std::function<void()>& f) { f(); };
    // Shift+Left selects, Ctrl+V pastes, Ctrl+Backspace removes a word: the edit box's own work,
    // whose result the front end hands back.
    for (const auto& [key, mods, character] : std::vector<std::tuple<int, int, std::string>>{
             {keys::left, keys::shiftdown, ""}, {'V', keys::ctrldown, "\x16"}, {keys::backspace, keys::ctrldown, "\b"}})
        entrykeydown(key, mods, character, host, [&] { ++edits; }, step);
    EXPECT_EQ(edits, 3);
    // With a selection held, even a letter is the edit box's to type over it.
    entrykeydown('A', 0, "a", host, [&] { ++edits; }, step, true);
    EXPECT_EQ(edits, 4);
    EXPECT_EQ(entrydialog::text, "");
    sound::reset();
}

TEST(Entry, ABrailleCellGoesInAtTheCaretOnTheKeysRelease)
{
    entrydialog::reset();
    sound::reset();
    sound::vandrelsounds = false;
    braille::reset();
    braille::braillekeys = true;
    tempfolder dir(tempfolder::entered);
    std::ofstream("table.ebt") << "[characters]\nb=12\n";
    keytables::brltablefile = "table.ebt";
    loadbrltable();
    recordinghost host;
    const auto step = [](const std::function<void()>& f) { f(); };
    entrysync("xy", 1);
    // Dots 1 and 2 (F and D) down: the letters do not type, the cell waits for the release.
    keys::clear();
    keys::press('F');
    keys::press('D');
    entrykeydown('F', 0, "f", host, [] {}, step);
    entrykeydown('D', 0, "d", host, [] {}, step);
    EXPECT_EQ(entrydialog::text, "xy");
    keys::release('F');
    inputeditKeyUp('F', 0);
    keys::release('D');
    inputeditKeyUp('D', 0);
    EXPECT_EQ(entrydialog::text, "xby");
    EXPECT_EQ(entrydialog::caret, 2u);
    braille::reset();
    keys::clear();
    sound::reset();
}

// A screen reader that the front end cannot keep the keys from (a page's) echoes the typed
// characters itself in the shared way; what the entry names beyond them stays the entry's.
TEST(Entry, AScreenReaderThatHearsTheKeysEchoesTheTypedCharacters)
{
    entrydialog::reset();
    sound::reset();
    sound::vandrelsounds = false;  // Backspace's click sounds nothing
    struct way {
        bool hearskeys;
        screenreader::sharing mode;
        const char* letter;  // the echo of a typed a
    } const ways[] = {
        {true, screenreader::sharing::shared, ""},
        {false, screenreader::sharing::shared, "a"},
        {true, screenreader::sharing::alone, "a"},
        {true, screenreader::sharing::readerspeaks, "a"},
    };
    for (const way& w : ways) {
        screenreader::reset();
        screenreader::running = true;
        screenreader::hearskeys = w.hearskeys;
        screenreader::mode = w.mode;
        recordinghost host;
        entrysync("ab", 2);
        EXPECT_EQ(inputeditKeyDown('A', 0, "a", host), w.letter) << static_cast<int>(w.mode) << w.hearskeys;
        entrysync("ab", 2);
        EXPECT_EQ(inputeditKeyDown(keys::backspace, 0, "\b", host), "b");
    }
    screenreader::reset();
}

INSTANTIATE_TEST_SUITE_P(Core, EntryKeys, ::testing::ValuesIn(keycases));

}  // namespace
