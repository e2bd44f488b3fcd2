// SPDX-License-Identifier: GPL-3.0-or-later
// The talking entry of the data-entry dialog that INPUT shows: the text being typed and its
// caret, and what each key says and does there. Every key is echoed by name, editing keys name
// what they remove, caret keys read what they reach, edges answer with clicks and beeps, and the
// controls announce themselves on focus. A front end hands over the keys of its edit box and
// shows the text and caret; what the dialog must do as a whole (open the review, close with OK,
// end the program) it hears through an entryhost.
#pragma once

#include "host.h"

#include <cstddef>
#include <functional>
#include <string>

namespace entrydialog {

// The edit box's text (code page 1250) and its caret, 0 to the text's length.
extern std::string text;
extern std::size_t caret;
// The text that the chord being typed in the dialog gives, and the prefix state saved after the
// dialog's last completed chord (kept from one showing of the dialog to the next).
extern std::string dlgpending;
extern std::string dlgprefix;
// The edit box speaks its entry when it gains the focus: false from each closing until the edit
// box has had the focus once, so the first focus of each showing is silent.
extern bool dlgannounce;
// The caret was already at an edge of the entry at the previous movement key.
extern bool dlgedge;

// Back to the start: an empty entry, no chord text or prefix, no announcement due, no edge.
void reset();

}  // namespace entrydialog

// What the dialog around the entry does when a key asks for it: besides the review and the end,
// Enter closes it with OK.
class entryhost : public devicehost {
public:
    virtual void confirm() = 0;
};

// Runs one step of a key's handling. A front end shows the error that a step throws and goes on
// with the next step, as each handler of a window stands alone.
using entrystep = std::function<void(const std::function<void()>&)>;

// What a key types, from the character the front end read for it; the key code 191 types
// nothing here, whatever the keyboard layout puts on it.
std::string keytochar(int key, const std::string& character);

// A key going down in the edit box (key: platform/keys.h's number; mods: keys::shiftdown and the
// others; character: what the key types in code page 1250, control characters included, "" for
// none). Echoes it, edits the text or moves the caret, and asks the host for the review, OK or
// the end. edit carries out the edit when the front end's own edit box should (selections,
// clipboard: keys for which entryedits() is false, or every key while frontedits says that the
// edit box holds a selection); the front end then tells the result by entrysync(). Each step
// runs through step.
void entrykeydown(int key, int mods, const std::string& character, entryhost& host,
                  const std::function<void()>& edit, const entrystep& step, bool frontedits = false);
// A key coming up in the edit box (auto-repeat releases are no releases): the braille chord's
// insertion, then the readings and edge signals of Left, Right, Home and End.
void inputeditKeyUp(int key, int mods);
// Whether the entry edits the text or caret itself for this key, so a front end's edit box
// must leave it alone: characters, Backspace, Delete, Left, Right, Home, End (with or without
// Ctrl) and Enter.
bool entryedits(int key, int mods, const std::string& character);
// The text and caret after an edit that the front end's edit box made.
void entrysync(const std::string& text, std::size_t caret);

// The steps of entrykeydown, each a handler of its own. Before the edit: gives the character to
// echo, which is named once the edit is made, so keys typed while the name is spoken follow it
// in order.
std::string inputeditKeyDown(int key, int mods, const std::string& character, entryhost& host);
// Braille mode: a chord's key press speaks the cell's text instead of typing the letter.
// Returns false when the character must not reach the edit.
bool inputeditKeyPress(const std::string& character);

// Focus announcements: the edit box, and the two buttons with their captions.
void inputeditEnter();
void buttonEnter(const std::string& caption);
// The dialog closing: the next showing's first focus is silent again.
void entryclosed();
// The dialog showing: an empty entry.
void entryprepared();
