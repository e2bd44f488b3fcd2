// SPDX-License-Identifier: GPL-3.0-or-later
#include "brailleview.h"

#include "mainwindow.h"
#include "screenmemo.h"
#include "windowkeys.h"

#include "device/braille.h"
#include "input/entrydialog.h"
#include "platform/codepage.h"
#include "platform/screenreader.h"
#include "review/screenreview.h"
#include "runtime/screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>

brailleview::brailleview(TForm1* m) : main(m), device([this](brldisplay::key k) { press(k); })
{
    device.onwidth([this] { refresh(); });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        panned = false;
        refresh();
    });
    // The caret moved or the text changed: the display follows the caret again.
    const auto caretmoved = [this] {
        panned = false;
        refresh();
    };
    if (Form2) {
        connect(Form2->inputedit, &QLineEdit::textChanged, this, caretmoved);
        connect(Form2->inputedit, &QLineEdit::cursorPositionChanged, this, caretmoved);
    }
    if (Form6)
        connect(Form6->virtualscrmemo, &QPlainTextEdit::cursorPositionChanged, this, caretmoved);
    follow();
}

void brailleview::follow()
{
    device.enable(!screenreader::running);
}

void brailleview::output()
{
    row = -1;
    panned = false;
    refresh();
}

void brailleview::refresh()
{
    if (queued)
        return;
    queued = true;
    QTimer::singleShot(0, this, [this] {
        queued = false;
        update();
    });
}

brailleview::line brailleview::current() const
{
    // The review opens over the entry dialog, which stands over the main window.
    if (Form6 && Form6->isVisible()) {
        const QTextCursor c = Form6->virtualscrmemo->textCursor();
        return {c.block().text().toStdString(), c.positionInBlock()};
    }
    if (Form2 && Form2->isVisible())
        return {Form2->inputedit->text().toStdString(), Form2->inputedit->cursorPosition()};
    const auto& lines = screen::lines();
    auto [r, column] = readingplace(lines, screen::scrcursor.getrow(), screen::scrcursor.getcolumn());
    if (row >= 0 && row != r) {
        r = row;
        column = -1;
    }
    if (r < 0 || r >= static_cast<int>(lines.size()))
        return {};
    return {codepage::toutf8(lines[r]), column};
}

void brailleview::update()
{
    const int cells = device.width();
    if (cells <= 0)
        return;
    const line l = current();
    if (!panned)
        offset = l.cursor > 0 ? l.cursor / cells * cells : 0;
    const QString text = QString::fromStdString(l.text);
    const int cursor = l.cursor >= offset && l.cursor < offset + cells ? l.cursor - offset : -1;
    device.show(text.mid(offset, cells).toStdString(), cursor);
}

void brailleview::movecaret(QWidget* target, int from, int to)
{
    const Qt::Key arrow = to < from ? Qt::Key_Left : Qt::Key_Right;
    for (int i = std::min(from, to); i < std::max(from, to); ++i) {
        postkey(target, QEvent::KeyPress, arrow, Qt::NoModifier, QString());
        postkey(target, QEvent::KeyRelease, arrow, Qt::NoModifier, QString());
    }
}

void brailleview::press(brldisplay::key k)
{
    // Without a display only its keys' effects on the windows remain to be done (for tests).
    const int cells = std::max(device.width(), 1);
    const line l = current();
    const int length = static_cast<int>(QString::fromStdString(l.text).size());
    const bool inmain = !(Form2 && Form2->isVisible()) && !(Form6 && Form6->isVisible());
    switch (k.what) {
    case brldisplay::key::panleft:
        offset = std::max(0, offset - cells);
        panned = true;
        break;
    case brldisplay::key::panright:
        if (offset + cells < length)
            offset += cells;
        panned = true;
        break;
    case brldisplay::key::lineup:
    case brldisplay::key::linedown:
        if (inmain) {
            const auto& lines = screen::lines();
            const int from = row >= 0 ? row
                                      : readingplace(lines, screen::scrcursor.getrow(), screen::scrcursor.getcolumn()).first;
            row = std::clamp(from + (k.what == brldisplay::key::lineup ? -1 : 1), 0,
                             static_cast<int>(lines.size()) - 1);
            offset = 0;
            panned = true;
        }
        break;
    case brldisplay::key::route:
        if (Form6 && Form6->isVisible())
            movecaret(Form6->virtualscrmemo, l.cursor, std::min(offset + k.arg, length));
        else if (Form2 && Form2->isVisible())
            movecaret(Form2->inputedit, l.cursor, std::min(offset + k.arg, length));
        break;
    case brldisplay::key::dots: {
        // The display's braille keyboard types as the six dot keys do, in braille mode.
        if (!braille::braillekeys)
            break;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
        std::vector<std::pair<Qt::Key, QString>> down;
        for (int dot = 0; dot < 6; ++dot)
            if (k.arg & (1 << dot))
                down.push_back({static_cast<Qt::Key>(braille::dotkeys[dot]), QString(QChar(braille::dotkeys[dot]).toLower())});
        if (down.empty())
            down.push_back({Qt::Key_Space, " "});
        for (const auto& [key, text] : down)
            postkey(target, QEvent::KeyPress, key, Qt::NoModifier, text);
        for (const auto& [key, text] : down)
            postkey(target, QEvent::KeyRelease, key, Qt::NoModifier, text);
        return;
    }
    }
    update();
}
