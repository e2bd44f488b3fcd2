// SPDX-License-Identifier: GPL-3.0-or-later
// The screen review: a copy of the text screen taken as it opens, read back line by line, word
// by word and character by character with a caret of its own, while the hosted program waits.
// A front end shows the copy and the caret, hands over the keys, and opens and closes its window
// around the opening and closing words here.
#pragma once

#include "reading.h"

#include <cstddef>
#include <functional>
#include <string>

namespace screenreview {

// The copy of the screen, and the caret's place in its text.
extern screencopy copy;
extern std::size_t caret;
// The column that Up and Down keep, from the last move along a line.
extern std::size_t goalcolumn;
// The caret was already at an edge of the text at the previous movement key: the next push
// against an edge clicks. Shared by the vertical and horizontal keys, kept between openings.
extern bool scredge;
// Where the review's words beyond its text and caret go (F2's line and column) while the screen
// reader speaks everything and the program's voice is silent: the screen reader reads the moves
// from the review's own field, but it cannot know these. Unset, they are not said.
extern std::function<void(const std::string&)> readerwords;
// Back to the start: an empty copy, the caret at its start, no edge reached.
void reset();

}  // namespace screenreview

// Whether the hosted program forbids the review (memory cell 50730 holds 1).
bool reviewforbidden();
// The review opening: the key buffer is emptied, and a fresh copy of the screen is taken with
// the caret at its start.
void reviewopened();
// Its two-note signal and its name, said without waiting.
void reviewannounce();
// Its closing: the signal, then the closing words, waited for.
void reviewclosesignal();
void reviewclosewords();

// The review's window as a front end shows it around the reading keys.
class reviewwindow {
public:
    virtual ~reviewwindow() = default;
    // Shows the window with the screen's copy, the keyboard on it.
    virtual void present() = 0;
    // The window's modal loop: returns once the window has closed (Escape, its button, its close
    // box, or the program ending).
    virtual void runmodal() = 0;
    virtual bool isopen() const = 0;
    // Gives the keyboard back to the window the review was opened from.
    virtual void giveback() {}
    // The review is sounding its opening or closing signal (the script driver waits for it).
    bool signalling = false;
};
// Opens the review unless the hosted program forbids it. The opening signal and announcement come
// from inside the window's modal loop, so keys pressed meanwhile already reach the review; once it
// has closed, the keyboard goes back and the closing signal and words follow, unless the program
// is ending.
void openreview(reviewwindow& w);

// A key going down in the review (key: platform/keys.h's number): cuts off speech and F2 tells
// the caret's line and column. Escape is the front end's to close the window.
void virtualscrmemoKeyDown(int key);
// Whether the review moves its caret itself for this key (the arrows, Home and End alone, Ctrl
// with Left, Right, Home or End); the moves by pages, which depend on how much a front end
// shows, its text view may make and tell by reviewsync(). Ctrl with Left or Right moves by
// words: a word or a run of marks (. , ? ! and the like), and the blanks after it.
bool reviewmoves(int key, int mods);
void movereview(int key, int mods);
// The caret after a move that the front end's text view made.
void reviewsync(std::size_t caret);
// A key coming up in the review: reads the line, character or word reached, with the click of
// the second push against an edge.
void virtualscrmemoKeyUp(int key, bool ctrl);
