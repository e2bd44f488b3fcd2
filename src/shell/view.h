// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's look (device/look.h) on the desktop: the font and colours of every window that
// shows the screen's text, so the review looks like the screen, the zoom keys of the windows
// over it, and where those windows are placed.
#pragma once

#include "device/look.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QSize>

#include <functional>

namespace view {

// Back to the start: no output line known.
void reset();

// The keys that zoom in, zoom out and go back to 100 %.
QList<QKeySequence> zoominkeys();
QList<QKeySequence> zoomoutkeys();
QList<QKeySequence> zoomresetkeys();
// Lets a window shown over the screen take the zoom keys too (the menu's zoom items); after runs
// after each change.
void addzoomkeys(QWidget* window, const std::function<void()>& after = {});

// Gives window the size, as far as its screen's free area allows, and keeps it where it stands
// when it fits there, else centres it on the screen.
void place(QWidget& window, QSize size);
// Gives window the size as place() does, and puts it just below clear (a rectangle of the desk
// that must stay visible), or at the desk's top where there is no room below, else at its foot.
void placeoutside(QWidget& window, QSize size, QRect clear);

// The screen's font at percent of the desktop's fixed font, and its colours (an empty palette,
// the desktop's, unless in high contrast).
QFont screenfont(int percent);
QPalette screenpalette(bool highcontrast);

// Where on the desk the line of the screen that holds the output lies (empty while unknown):
// windows shown over the screen leave it visible. The main window tells it.
void onoutputline(std::function<QRect()> f);
QRect outputline();

}  // namespace view

// A read-only text the size of the screen (columns × rows characters) in the screen's look: the
// desktop's fixed font at a zoom, and the desktop's colours or, in high contrast, white text on
// black with a wide yellow caret, shown even where the text takes no keys.
class screentext : public QPlainTextEdit {
public:
    screentext(int columns, int rows, QWidget* parent = nullptr);

    void setview(int percent, bool contrast);
    int zoom() const { return percent; }
    bool contrast() const { return highcontrast; }
    // The size that shows every column and row whole, without scroll bars.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Scroll bars only while the text is smaller than its whole size.
    void fitscrollbars();
    int columns, rows;
    int percent = look::minzoom;
    bool highcontrast = false;
};
