// SPDX-License-Identifier: GPL-3.0-or-later
// The braille display's keys in the windows: a routing key moves the caret as the arrow keys do.
#include "windows.h"

#include "app/brailleview.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Lets the keys posted as the window system's be delivered.
void deliver(const std::function<bool()>& done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(Windows, ARoutingKeyMovesTheEntrysCaretWithTheArrowKeysEchoAndEdges)
{
    // What four Left keys and four Right keys say in an entry of six letters.
    opendialog("abcdef");
    tap(std::vector<stroke>(4, stroke{Qt::Key_Left}));
    tap(std::vector<stroke>(4, stroke{Qt::Key_Right}));
    const auto byarrows = heard();
    ASSERT_EQ(form2->inputedit->cursorPosition(), 6);

    // The same from the display: routing to cell 2, then to a cell past the entry's end.
    brailleview braille(form1.get());
    braille.press({brldisplay::key::route, 2});
    deliver([this] { return form2->inputedit->cursorPosition() == 2; });
    EXPECT_EQ(form2->inputedit->cursorPosition(), 2);
    braille.press({brldisplay::key::route, 30});
    deliver([this] { return form2->inputedit->cursorPosition() == 6; });
    EXPECT_EQ(form2->inputedit->cursorPosition(), 6);
    // Routing goes only as far as the caret can, so no push against the edge is heard.
    EXPECT_EQ(heard(), byarrows);
    EXPECT_EQ(braille.current().text, "abcdef");
    EXPECT_EQ(braille.current().cursor, 6);
}

}  // namespace
