// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing the speaking with a screen reader. While one runs in the shared mode, the program's
// talking windows (the data-entry dialog and the screen review) present themselves: their keys,
// their activation and their accessibility events (focus, text, caret) are kept from the screen
// reader, so that each key and each announcement is heard once, in the program's voice; the
// screen reader stays on the main window's screen. Everything else reaches the screen reader as
// usual, and keys with Ctrl, Alt or the screen reader's own modifier always do.
#pragma once

#include <QApplication>

#include <functional>

class QKeyEvent;

class vandrelapplication : public QApplication {
public:
    vandrelapplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Whether a window is one of the talking windows; set once the windows exist.
void settalkingwindows(std::function<bool(const QWidget*)> talking);

// Where a key that the window system queued for a menu that has closed since goes instead (a
// second Escape typed while a busy program is still closing the first menu): to the widget that
// has the focus now, and the release after the press; null for any other key, which goes where
// it was sent. The release of the key that closed the menu stays with the menu.
QWidget* strayfrommenu(const QObject* receiver, const QKeyEvent* key);

// Whether a key event in a talking window is kept from the screen reader: no Ctrl, Alt or Meta,
// not the screen reader's modifier (Insert, Caps Lock) nor a key pressed while it is held.
bool keptfromscreenreader(const QKeyEvent* key, bool readermodifierdown);
