// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenmemo.h"

#include "desktop/qtext.h"
#include "platform/screenreader.h"
#include "runtime/screen.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <utility>

screenmemo::screenmemo(QWidget* parent) : screentext(screen::columns, screen::rows, parent)
{
    settling.setSingleShot(true);
    settling.setInterval(1000);
    connect(&settling, &QTimer::timeout, this, &screenmemo::waits);
}

void screenmemo::focusInEvent(QFocusEvent* event)
{
    screentext::focusInEvent(event);
    // A closing menu, or the window's reactivation after one, hands the focus back to the memo
    // that Qt still counts as the focus widget, and then tells assistive technologies nothing: a
    // screen reader would stay on the item of a menu that is gone and follow no print. The focus
    // is told each time; a reader already on the memo hears nothing new.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    tellheld();
}

std::pair<int, int> readingplace(const std::vector<std::string>& lines, int row, int column)
{
    if (column != 0 || row <= 0 || row > static_cast<int>(lines.size()))
        return {row, column};
    const std::string& above = lines[row - 1];
    return {row - 1, static_cast<int>(above.find_last_not_of(' ') + 1)};
}

namespace {

// Replaces the text of block n from character from to character to with text.
void replace(QTextDocument* doc, int n, int from, int to, const QString& text)
{
    QTextCursor c(doc->findBlockByNumber(n));
    const int start = c.position();
    c.setPosition(start + from);
    c.setPosition(start + to, QTextCursor::KeepAnchor);
    c.insertText(text);
}

}  // namespace

void screenmemo::show(const std::vector<std::string>& lines, int row, int column)
{
    QTextDocument* doc = document();
    const int count = static_cast<int>(lines.size());
    if (static_cast<int>(shown.size()) != count || doc->blockCount() != count) {
        QStringList all;
        for (const auto& l : lines)
            all << qtext(l);
        setPlainText(all.join('\n'));
        shown = lines;
    } else {
        // A scroll by k lines: what was below the top k lines now stands at the top.
        int k = 0;
        for (int s = 1; s < count && k == 0; ++s)
            if (std::equal(lines.begin(), lines.end() - s, shown.begin() + s) && shown[0] != lines[0])
                k = s;
        if (k > 0) {
            QTextCursor top(doc);
            top.setPosition(doc->findBlockByNumber(k).position(), QTextCursor::KeepAnchor);
            top.removeSelectedText();
            QTextCursor end(doc);
            end.movePosition(QTextCursor::End);
            end.insertText(QString(k, '\n'));
            shown.erase(shown.begin(), shown.begin() + k);
            shown.resize(count);
        }
        for (int n = 0; n < count; ++n) {
            if (shown[n] == lines[n])
                continue;
            const QString was = qtext(shown[n]);
            const QString now = qtext(lines[n]);
            int from = 0;
            while (from < was.size() && from < now.size() && was[from] == now[from])
                ++from;
            int tail = 0;
            while (tail < was.size() - from && tail < now.size() - from &&
                   was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
                ++tail;
            replace(doc, n, from, was.size() - tail, now.mid(from, now.size() - from - tail));
        }
        shown = lines;
    }

    // The caret stands where the output goes on, or at the end of what was just written.
    const auto [line, at] = readingplace(lines, row, column);
    QTextCursor caret(doc->findBlockByNumber(std::clamp(line, 0, count - 1)));
    caret.setPosition(caret.position() + std::clamp(at, 0, caret.block().length() - 1));
    setTextCursor(caret);
    ensureCursorVisible();
}

namespace {

// The memo's own events are being told: they pass.
bool telling = false;
// What the memo keeps of what was printed: at most this many characters, half of it given up at
// a line break when it is full, which a whole game's output never reaches.
constexpr int keptprinted = 200000;

// A printed text as it goes on its line: a tab zone's text is followed by a blank.
QString withtab(const QString& text, int mode)
{
    return mode == 2 ? text + ' ' : text;
}

void tell(QAccessibleEvent&& event)
{
    telling = true;
    QAccessible::updateAccessibility(&event);
    telling = false;
}

}  // namespace

void screenmemo::told(const QString& text, int mode)
{
    // Printed while another window of the program has the focus (the entry closing, the window
    // not yet active again): held until the memo has the focus again, or handed to the entry
    // when it comes back first, so that each text reaches the screen reader one way, in order.
    if (screenreader::speaksall() && !window()->isActiveWindow()) {
        held.emplace_back(text, mode);
        const QString added = withtab(text, mode);
        if (!added.trimmed().isEmpty())
            unheard += added + (mode == 0 ? "\n" : "");
        return;
    }
    tellheld();
    add(text, mode);
}

void screenmemo::tellheld()
{
    for (const auto& [text, mode] : std::exchange(held, {}))
        add(text, mode);
    unheard.clear();
}

void screenmemo::add(const QString& text, int mode)
{
    const bool reading = screenreader::speaksall();
    if (transcript.size() + text.size() > keptprinted) {
        const int cut = static_cast<int>(transcript.indexOf('\n', transcript.size() / 2) + 1);
        const QString gone = transcript.left(cut);
        transcript.remove(0, cut);
        if (reading)
            tell(QAccessibleTextRemoveEvent(this, 0, gone));
    }
    // Each line of what was printed ends in a line break, the one still being printed too. While
    // the program prints, the caret stands after the last break, so that Orca, coming back to
    // the memo then (the entry closed), reads an empty line and says nothing, rather than a line
    // that it is about to hear as printed; each insertion ends at the caret, which Orca needs to
    // speak it. Once the printing has stopped a while (waits()), the caret goes back to the end
    // of the last line's words, where Orca reads the line for the braille display and as the
    // memo takes the focus. Blanks are not told (Orca would say "space"); a line of blanks is
    // left out.
    const QString added = withtab(text, mode);
    const bool blank = added.trimmed().isEmpty();
    if (blank && !lineopen)
        return;
    const int at = static_cast<int>(lineopen ? transcript.size() - 1 : transcript.size());
    const QString inserted = lineopen ? added : added + '\n';
    transcript.insert(at, inserted);
    lineopen = mode != 0;
    if (!reading || blank)
        return;
    printing = true;
    tell(QAccessibleTextInsertEvent(this, at, inserted));
    tell(QAccessibleTextCursorEvent(this, static_cast<int>(transcript.size())));
    settling.start();
}

void screenmemo::waits()
{
    settling.stop();
    if (!std::exchange(printing, false) || !screenreader::speaksall())
        return;
    tell(QAccessibleTextCursorEvent(this, static_cast<int>(transcript.size()) - 1));
}

void screenmemo::goeson()
{
    if (!screenreader::speaksall() || transcript.isEmpty())
        return;
    printing = true;
    tell(QAccessibleTextCursorEvent(this, static_cast<int>(transcript.size())));
    settling.start();
}

int screenmemo::printedcaret() const
{
    return std::max(static_cast<int>(transcript.size()) - (printing ? 0 : 1), 0);
}

QString screenmemo::takeunheard()
{
    const QString told = unheard.trimmed();
    tellheld();
    return told;
}

bool screenmemonoise(const QAccessibleEvent* event)
{
    if (telling || !screenreader::speaksall() || !event->object() || !event->object()->inherits("screenmemo"))
        return false;
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

namespace {

// The memo as assistive technologies see it: read-only multi-line text with its caret, whose
// changes the text control reports as insertions and removals. As text, Orca shows a printed line
// in braille without speaking it (the program speaks it). As a terminal, when the screen reader
// reads everything, its text is what was printed, each text added where the caret stands, at the
// end of the last line, which Orca speaks as it speaks a terminal's output and shows in braille.
class memoaccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit memoaccessible(screenmemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    screenmemo* memo() const { return static_cast<screenmemo*>(widget()); }

    QAccessible::Role role() const override
    {
        return screenreader::speaksall() ? QAccessible::Terminal : QAccessible::EditableText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface: the memo's plain text, or what was printed; no selections.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override
    {
        return printed() ? memo()->printedcaret() : memo()->textCursor().position();
    }
    void setCursorPosition(int position) override
    {
        if (printed())
            return;
        QTextCursor c = memo()->textCursor();
        c.setPosition(std::clamp(position, 0, characterCount()));
        memo()->setTextCursor(c);
    }
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(plain().size()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor c = memo()->textCursor();
        if (!printed())
            c.setPosition(std::clamp(offset, 0, characterCount()));
        QRect r = memo()->cursorRect(c);
        const QString ch = text(offset, offset + 1);
        r.setWidth(memo()->fontMetrics().horizontalAdvance(ch.isEmpty() ? QString(' ') : ch));
        r.moveTopLeft(memo()->viewport()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        if (printed())
            return cursorPosition();
        return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override
    {
        setCursorPosition(start);
        memo()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }

private:
    static bool printed() { return screenreader::speaksall(); }
    QString plain() const { return printed() ? memo()->printed() : memo()->document()->toPlainText(); }
};

QAccessibleInterface* memofactory(const QString& classname, QObject* object)
{
    if (classname == QLatin1String(screenmemo::staticMetaObject.className()))
        return new memoaccessible(static_cast<screenmemo*>(object));
    return nullptr;
}

}  // namespace

void installscreenmemoaccessible()
{
    QAccessible::installFactory(memofactory);
}

void screenmemoroleschanged(screenmemo* memo)
{
    // Screen readers keep an object's role once read; a new object (a new path on the bus) is
    // read afresh. The focus is told again so the screen reader takes the new one for the old.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(memo))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    if (memo->hasFocus()) {
        QAccessibleEvent focus(memo, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
