// SPDX-License-Identifier: GPL-3.0-or-later
// What a braille display shows and what its keys do. In the main window it shows the screen line
// where the output is read (the line just written, with the cursor), or the line the user moved
// to with the display's line keys until the next print; in the data-entry dialog the entry with
// its caret; in the screen review the caret's line. The panning keys move across a line longer
// than the display, a routing key moves the caret there as the arrow keys would (with their echo
// and edge signals), and the display's braille keyboard types cells like the six dot keys. The
// display is left to the screen reader while one runs, since it presents braille itself.
#pragma once

#include "desktop/brldisplay.h"

#include <QObject>

#include <string>

class TForm1;

class brailleview : public QObject {
public:
    explicit brailleview(TForm1* main);

    // Shows the current window's line again (posted, so a burst of changes costs one update).
    void refresh();
    // The output moved on: the display follows it.
    void output();
    // Takes or gives back the display as a screen reader stops or starts.
    void follow();

    // What the display shows now, for tests: the text from the panned offset, and the cursor.
    struct line {
        std::string text;  // UTF-8, the whole line
        int cursor = -1;   // the caret's column in it, or -1
    };
    line current() const;
    void press(brldisplay::key k);

private:
    void update();
    void movecaret(QWidget* target, int from, int to);

    TForm1* main;
    brldisplay::display device;
    bool queued = false;
    int row = -1;        // the line the user moved to, -1 for the output's
    int offset = 0;      // the first column shown
    bool panned = false; // the user panned: keep the offset until the caret or output moves
};
