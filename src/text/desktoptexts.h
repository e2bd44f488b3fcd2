// Captions of the settings that a desktop program needs and the device never had (how to share
// the speaking with a screen reader), in each interface language. They stand apart from the
// message catalogue, whose numbered messages stay as the device has them. UTF-8.
#pragma once

namespace desktoptexts {

enum id {
    screenreadermenu,  // the Settings submenu
    sharevoice,        // keys and printed lines heard once
    readerspeaks,      // the screen reader speaks everything
    speakalone,        // as without a screen reader
    count
};

// The caption in the language in use (Czech when the language has none).
const char* text(id which);

}  // namespace desktoptexts
