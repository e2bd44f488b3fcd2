// SPDX-License-Identifier: GPL-3.0-or-later
// Captions of the settings that a desktop program needs and the device never had (how to share
// the speaking with a screen reader, how large and in which colours to show the screen), in each
// interface language. They stand apart from the message catalogue, whose numbered messages stay
// as the device has them. UTF-8.
#pragma once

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
    count
};

// The caption in the language in use (Czech when the language has none).
const char* text(id which);

}  // namespace desktoptexts
