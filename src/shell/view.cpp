// SPDX-License-Identifier: GPL-3.0-or-later
#include "view.h"

#include "device/boxes.h"

#include <QAction>
#include <QFontDatabase>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace view {

namespace {
std::function<QRect()> outputlinewhere;
}  // namespace

void reset()
{
    outputlinewhere = nullptr;
}

void onoutputline(std::function<QRect()> f)
{
    outputlinewhere = std::move(f);
}

QRect outputline()
{
    return outputlinewhere ? outputlinewhere() : QRect();
}

QFont screenfont(int percent)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else
        font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    return font;
}

QPalette screenpalette(bool highcontrast)
{
    QPalette colours;
    if (highcontrast) {
        colours.setColor(QPalette::Base, Qt::black);
        colours.setColor(QPalette::Text, Qt::white);
        colours.setColor(QPalette::Highlight, Qt::yellow);
        colours.setColor(QPalette::HighlightedText, Qt::black);
    }
    return colours;
}

QList<QKeySequence> zoominkeys()
{
    // Ctrl with the plus of the main keys or the keypad (the keypad's modifier falls away in
    // matching), and Ctrl+= for the same key without Shift on keyboards that shift the plus.
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QList<QKeySequence> zoomoutkeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
}

QList<QKeySequence> zoomresetkeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_0)};
}

void addzoomkeys(QWidget* window, const std::function<void()>& after)
{
    const std::pair<QList<QKeySequence>, void (*)()> zooms[] = {
        {zoominkeys(), look::zoomin}, {zoomoutkeys(), look::zoomout}, {zoomresetkeys(), look::zoomreset}};
    for (const auto& [keys, zoomer] : zooms) {
        auto* a = new QAction(window);
        a->setShortcuts(keys);
        window->addAction(a);
        QObject::connect(a, &QAction::triggered, window, [zoomer, after] {
            guarded([&] {
                zoomer();
                if (after)
                    after();
            });
        });
    }
}

namespace {

QMargins frameof(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window manager's frame around window: its own once it has been shown, before that the frame
// of the window it is shown over, which the same window manager gives it.
QMargins framearound(const QWidget& window)
{
    if (window.isVisible())
        return frameof(window);
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget())
        if (w->window()->isVisible())
            return frameof(*w->window());
    return {};
}

void fit(QWidget& window, QSize size)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    const QMargins frame = framearound(window);
    // A minimum size larger than the desk would win over the bound: the desk wins instead.
    const QSize room = desk.size().shrunkBy(frame);
    if (window.minimumWidth() > room.width() || window.minimumHeight() > room.height())
        window.setMinimumSize(window.minimumSize().boundedTo(room));
    QRect r(window.geometry().topLeft(), size.boundedTo(room));
    if (!desk.contains(r.marginsAdded(frame))) {
        QRect framed = r.marginsAdded(frame);
        framed.moveCenter(desk.center());
        r = framed.marginsRemoved(frame);
    }
    window.setGeometry(r);
}

// Fits its window again once it has been shown, when the frame it got is known.
class refitter : public QObject {
public:
    refitter(QWidget* window, QSize size) : QObject(window), size(size), window(window) {}
    QSize size;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (window->isVisible() && !window->isMaximized() && !window->isFullScreen())
                    fit(*window, size);
            });
        return false;
    }

private:
    QWidget* window;
};

}  // namespace

void placeoutside(QWidget& window, QSize size, QRect clear)
{
    place(window, size);
    const QScreen* screen = window.screen();
    if (!screen || clear.isEmpty())
        return;
    const QRect desk = screen->availableGeometry();
    const QMargins frame = framearound(window);
    QRect framed = window.geometry().marginsAdded(frame);
    framed.moveLeft(std::clamp(clear.left(), desk.left(), std::max(desk.left(), desk.right() + 1 - framed.width())));
    // Above, it stands as far from the line as it can: the lines just above the output are the
    // ones being answered.
    if (clear.bottom() + framed.height() <= desk.bottom())
        framed.moveTop(clear.bottom() + 1);
    else if (desk.top() + framed.height() <= clear.top())
        framed.moveTop(desk.top());
    else
        framed.moveBottom(desk.bottom());
    window.setGeometry(framed.marginsRemoved(frame));
}

void place(QWidget& window, QSize size)
{
    fit(window, size);
    refitter* again = nullptr;
    for (QObject* child : window.children())
        if ((again = dynamic_cast<refitter*>(child)))
            break;
    if (again) {
        again->size = size;
    } else {
        again = new refitter(&window, size);
        window.installEventFilter(again);
    }
}

}  // namespace view

screentext::screentext(int columns, int rows, QWidget* parent)
    : QPlainTextEdit(parent), columns(columns), rows(rows)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setview(look::minzoom, false);
}

void screentext::setview(int zoom, bool contrast)
{
    percent = zoom;
    highcontrast = contrast;
    const QFont font = view::screenfont(percent);
    setFont(font);
    setPalette(view::screenpalette(highcontrast));
    setCursorWidth(highcontrast ? std::max(3, QFontMetrics(font).height() / 5) : 1);
    // The caret drawn here moves with the text's caret.
    if (highcontrast)
        connect(this, &QPlainTextEdit::cursorPositionChanged, viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
    updateGeometry();
    fitscrollbars();
    ensureCursorVisible();
    viewport()->update();
}

QSize screentext::sizeHint() const
{
    // One line laid out as the text lays out its lines: the height of each, with its leading,
    // and the width of a full line.
    QTextLayout probe(QString(columns, u'0'), font());
    QTextOption nowrap;
    nowrap.setWrapMode(QTextOption::NoWrap);
    probe.setTextOption(nowrap);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1e6);
    probe.endLayout();
    qreal lineheight = line.height();
    if (line.leading() < 0)
        lineheight += std::ceil(line.leading());
    const qreal margin = document()->documentMargin();
    const int frame = 2 * frameWidth();
    // The width holds the caret after the last column; the text wants one pixel below its last
    // line before it counts the line as shown.
    return {static_cast<int>(std::ceil(line.naturalTextWidth() + 2 * margin + cursorWidth())) + frame,
            static_cast<int>(std::ceil(rows * lineheight + 2 * margin)) + 1 + frame};
}

void screentext::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitscrollbars();
}

void screentext::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (highcontrast) {
        QRect caret = cursorRect();
        caret.setWidth(cursorWidth());
        QPainter(viewport()).fillRect(caret, Qt::yellow);
    }
}

void screentext::fitscrollbars()
{
    // Shown as needed, each bar narrows the room of the other, and they can hold each other up
    // when the text grows to its whole size.
    const QSize whole = sizeHint();
    const Qt::ScrollBarPolicy policy = width() >= whole.width() && height() >= whole.height()
                                           ? Qt::ScrollBarAlwaysOff
                                           : Qt::ScrollBarAsNeeded;
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
    if (verticalScrollBarPolicy() != policy)
        setVerticalScrollBarPolicy(policy);
}
