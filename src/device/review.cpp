// SPDX-License-Identifier: GPL-3.0-or-later
#include "review.h"

#include "boxes.h"
#include "raised.h"

#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/screenreader.h"
#include "port/port.h"
#include "runtime/input.h"
#include "runtime/screen.h"
#include "runtime/vdrcommands.h"
#include "speech/service.h"
#include "text/resourcelocalizer.h"

#include <algorithm>
#include <cstring>

using speech::voiceready;

namespace screenreview {

screencopy copy;
std::size_t caret = 0;
std::size_t goalcolumn = 0;
bool scredge = false;
std::function<void(const std::string&)> readerwords;

void reset()
{
    copy = screencopy();
    caret = 0;
    goalcolumn = 0;
    scredge = false;
}

}  // namespace screenreview

using screenreview::caret;
using screenreview::copy;
using screenreview::goalcolumn;
using screenreview::scredge;

namespace {

// The review's signal, on opening and on closing: two notes together.
void signal()
{
    const double notes[] = {300, 450};
    vdrcommands::play(notes, 2, 100, 5);
}

// Words beyond what the review's field shows: spoken, or handed to the screen reader that speaks
// everything.
void say(const std::string& words)
{
    if (!screenreader::speaksall())
        speakwait(words);
    else if (screenreview::readerwords)
        screenreview::readerwords(words);
}

// Click on the second push against an edge.
void edge(bool atedge)
{
    if (!atedge)
        scredge = false;
    else if (!scredge)
        scredge = true;
    else
        vdrcommands::click(16);
}

// The last line the caret can reach: the empty one after the copy's last break.
std::size_t lastline()
{
    return copy.lines().size();
}

std::size_t linelength(std::size_t line)
{
    return copy.line(line).size();
}

void place(std::size_t line, std::size_t column)
{
    caret = copy.linestart(line) + std::min(column, linelength(line));
}

// What a word move skips over: blanks (control characters are shown as blanks), and the marks
// that stand as words of their own between the others.
bool blank(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b <= ' ' || b == 0xA0;
}

bool mark(char c)
{
    return c != 0 && std::strchr(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\", c) != nullptr;
}

// The column of the next word's start in text from column: the rest of a word or of a run of
// marks, then the blanks after it.
std::size_t nextword(const std::string& text, std::size_t column)
{
    std::size_t i = column;
    if (i < text.size() && mark(text[i])) {
        while (i < text.size() && mark(text[i]))
            ++i;
    } else {
        while (i < text.size() && !blank(text[i]) && !mark(text[i]))
            ++i;
    }
    while (i < text.size() && blank(text[i]))
        ++i;
    return i;
}

// The column of the start of the word before column: the blanks before it, then the word or
// the run of marks.
std::size_t previousword(const std::string& text, std::size_t column)
{
    std::size_t i = column;
    while (i > 0 && blank(text[i - 1]))
        --i;
    if (i > 0 && mark(text[i - 1])) {
        while (i > 0 && mark(text[i - 1]))
            --i;
    } else {
        while (i > 0 && !blank(text[i - 1]) && !mark(text[i - 1]))
            --i;
    }
    return i;
}

}  // namespace

bool reviewforbidden()
{
    return vdrcommands::peek(50730) == 1;
}

void reviewopened()
{
    userinput::keybuffer.clear();
    copy = screencopy(screen::lines());
    caret = 0;
    goalcolumn = 0;
}

void reviewannounce()
{
    signal();
    speaknowait(message(26));
}

void reviewclosesignal()
{
    signal();
}

void reviewclosewords()
{
    speakwait(message(30));
}

void virtualscrmemoKeyDown(int key)
{
    // The screen reader that speaks everything is told even where the program has no voice.
    if (!voiceready && !screenreader::speaksall())
        return;
    if (voiceready)
        stopspeech();
    if (key == keys::f2)
        say(message(31) + " " + std::to_string(copy.lineof(caret) + 1) + ", " + message(32) + " " +
            std::to_string(copy.columnof(caret)));
}

bool reviewmoves(int key, int mods)
{
    if (mods & (keys::shiftdown | keys::altdown))
        return false;
    switch (key) {
    case keys::home:
    case keys::end:
        return true;
    case keys::left:
    case keys::right:
        return true;
    case keys::up:
    case keys::down:
        return !(mods & keys::ctrldown);
    default:
        return false;
    }
}

void movereview(int key, int mods)
{
    const std::size_t line = copy.lineof(caret);
    const std::size_t column = caret - copy.linestart(line);
    const bool ctrl = mods & keys::ctrldown;
    switch (key) {
    case keys::left:
        // At a line's start a move goes to the end of the line before, by word as by character.
        if (column == 0) {
            if (line > 0)
                place(line - 1, linelength(line - 1));
        } else {
            place(line, ctrl ? previousword(copy.line(line), column) : column - 1);
        }
        break;
    case keys::right:
        // At a line's end a move goes to the start of the next.
        if (column >= linelength(line)) {
            if (line < lastline())
                place(line + 1, 0);
        } else {
            place(line, ctrl ? nextword(copy.line(line), column) : column + 1);
        }
        break;
    case keys::home:
        caret = ctrl ? 0 : copy.linestart(line);
        break;
    case keys::end:
        if (ctrl)
            place(lastline(), 0);
        else
            place(line, linelength(line));
        break;
    case keys::up:
        if (line > 0)
            place(line - 1, goalcolumn);
        return;
    case keys::down:
        if (line < lastline())
            place(line + 1, goalcolumn);
        return;
    default:
        return;
    }
    // A move along the text sets the column that Up and Down keep.
    goalcolumn = caret - copy.linestart(copy.lineof(caret));
}

void reviewsync(std::size_t c)
{
    caret = std::min(c, copy.text().size());
    goalcolumn = caret - copy.linestart(copy.lineof(caret));
}

void virtualscrmemoKeyUp(int key, bool ctrl)
{
    if (!voiceready)
        return;
    const std::string& text = copy.text();
    switch (key) {
    case keys::up:
    case keys::down: {
        const std::size_t line = copy.lineof(caret);
        edge(line == 0 || line >= copy.lines().size());
        const std::string l = copy.line(line);
        speakwait(l.empty() ? message(29) : l);
        break;
    }
    case keys::left:
    case keys::right:
    case keys::home:
    case keys::end:
        edge(caret == 0 || caret >= text.size());
        if (text.empty())
            break;
        if (!ctrl)
            // At a line's end this is the break's carriage return, named like any key.
            speakkey(caret < text.size() ? text.substr(caret, 1) : std::string());
        else if (key == keys::left || key == keys::right)
            speakwait(wordat(text, caret));
        break;
    default:
        break;
    }
}

void openreview(reviewwindow& w)
{
    if (reviewforbidden())
        return;
    reviewopened();
    w.present();
    w.signalling = true;
    port::post([&w] {
        const raised opening(w.signalling);
        if (w.isopen())
            guarded([] { reviewannounce(); });
    });
    w.runmodal();
    w.signalling = false;
    if (messages::ending())
        return;
    w.giveback();
    {
        const raised closing(w.signalling);
        reviewclosesignal();
    }
    reviewclosewords();
}
