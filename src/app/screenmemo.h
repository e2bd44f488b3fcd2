// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's memo that shows the text screen. It changes only what each PRINT changed, so
// a screen reader hears of the text written on a line (and of a scroll as the removal of the top
// line) rather than of a new text of 24 lines, and its caret follows the output.
#pragma once

#include "shell/view.h"

#include <QAccessible>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

class screenmemo : public screentext {
    Q_OBJECT
public:
    explicit screenmemo(QWidget* parent = nullptr);

    // Shows the screen lines (code page 1250): a scroll removes the top lines and adds empty ones
    // below, a changed line is rewritten from its first changed character to its last. The caret
    // goes to the output position (row, column), or, at the start of a line, to the end of the
    // text of the line just written above it.
    void show(const std::vector<std::string>& lines, int row, int column);

    // A PRINT's text, told after the screen shows it, and how the PRINT ended (0 a new line, 1 on
    // the same line, 2 the next tab zone). A screen reader that reads everything reads the
    // printed texts one after another with their words whole, where the screen wraps them at
    // its width and scrolls them away.
    void told(const QString& text, int mode);
    // What the program printed, as told: its lines, each ended by a line break.
    const QString& printed() const { return transcript; }
    // The printing has stopped for now (a second without a PRINT): the caret of what was printed
    // goes back from after the last line break to the end of the last line's words.
    void waits();
    // The program goes on after an entry has closed: as while it prints, the caret stands after
    // the last line break (until it has printed and stopped again), so that Orca, coming back to
    // the memo, does not read again the last line, which it heard with the entry.
    void goeson();
    // Where the caret of what was printed stands.
    int printedcaret() const;

    // The text printed while the screen reader reads everything but could not follow the memo,
    // because another window of the program had the focus (the game answers between two
    // entries): handed over once, for the next window to tell, and added to what was printed.
    QString takeunheard();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // Adds a text to what was printed and tells it.
    void add(const QString& text, int mode);
    // Adds the texts held while the memo's window was not active.
    void tellheld();

    std::vector<std::string> shown;
    std::vector<std::pair<QString, int>> held;
    QString transcript;
    // The last line printed goes on (a PRINT ended with ; or ,).
    bool lineopen = false;
    // Text was told and the printing has not stopped since.
    bool printing = false;
    QTimer settling;
    QString unheard;
};

// Whether an accessibility event is the memo's text control telling of the screen's text, which a
// screen reader that reads everything does not get: it reads what was printed instead.
bool screenmemonoise(const QAccessibleEvent* event);

// Where a reader of the screen belongs: the output position (row, column), or, when the output
// has just moved to the start of a line, the end of the text of the line written above it.
std::pair<int, int> readingplace(const std::vector<std::string>& lines, int row, int column);

// Makes the memo's accessible object read-only multi-line text, or a terminal when the screen
// reader is to speak what is printed; called once at start-up.
void installscreenmemoaccessible();
// Tells assistive technologies that the memo's role has changed with the way of sharing the
// speaking (chosen from the menu, or a screen reader come or gone).
void screenmemoroleschanged(screenmemo* memo);
