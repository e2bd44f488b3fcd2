// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that the editions need and the device never had, in each interface language: captions of
// the settings a desktop program needs (how to share the speaking with a screen reader, how large
// and in which colours to show the screen), the terminal's own (a console screen reader noticed,
// a narrow terminal), the game's positions and the web page's own (its first visit, its memory
// image files, its end). They stand apart from the message catalogue, whose numbered messages
// stay as the device has them. UTF-8.
#pragma once

#include <string>

namespace desktoptexts {

enum id {
    screenreadermenu,  // the Settings submenu
    sharevoice,        // keys and printed lines heard once
    readerspeaks,      // the screen reader speaks everything
    speakalone,        // as without a screen reader
    zoomin,            // a larger screen font
    zoomout,           // a smaller screen font
    zoomreset,         // the screen font at its normal size
    highcontrast,      // light text on black
    // The terminal's own; %s and %d stand for a name and a number.
    readernoticed,     // a console screen reader speaks, the program's voice is quiet
    readerleavestyping,  // the same, but the voice says the typed characters the reader leaves unsaid
    narrowterminal,    // fewer columns than the game's screen
    // The game's positions, in every edition.
    continuegame,      // go on from the position kept
    goback,            // one prompt further back
    saveposition,      // the position to a file
    loadposition,      // a position from a file
    positionforeign,   // a file that holds no position
    positionnewer,     // a position of a newer version
    positiondamaged,   // a damaged position file
    positionother,     // a position of another version of the game
    positionunread,    // a file that cannot be read
    positionunsaved,   // a position that could not be written (%s: the file)
    positionkept,      // the terminal: a game was interrupted, how to go on with it
    // The web page's own.
    welcome,           // the first visit's title
    question,          // how the page should speak
    pagespeaks,        // the page speaks itself
    readerreads,       // the screen reader reads everything
    readerechoes,      // the page speaks, the screen reader echoes the keys
    saveram,           // the memory image to a file
    loadram,           // the memory image from a file
    ramtoolong,        // a file larger than the memory
    ramwhilerunning,   // a file chosen during a run
    ramloaded,         // a file taken
    browservoice,      // the SAPI 5 item on the page
    ended,             // the program has ended
    novoice,           // the browser has no voice
    othertab,          // the page plays in another tab
    nosound,           // the browser plays no sound
    touchkeys,         // the row of keys for a touch screen
    keyenter,          // its keys: Enter
    keybackspace,      // Backspace
    keyescape,         // Escape
    keyup,             // the arrows
    keydown,
    keyleft,
    keyright,
    keymenu,           // the menu (F10)
    errortitle,        // an error box's title
    braillezones,      // the six touch zones of braille input
    braillezone,       // one of them, before its dot's number
    count
};

// The text in the language in use (Czech when the language has none).
const char* text(id which);
// The text in language (0 for the base 1000, 1 for 2000, ...; Czech beyond them).
const char* textin(id which, int language);
// The text with its %s or %d filled with value.
std::string filled(id which, const std::string& value);
// The page's name for a text of its own ("welcome", "saveram", ...); null for the desktop's.
const char* pagename(id which);

}  // namespace desktoptexts
