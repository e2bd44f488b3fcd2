#include "view.h"

#include "errorbox.h"

#include <QAction>
#include <QFontDatabase>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace view {

int zoom = minzoom;
bool contrast = false;

namespace {
std::function<void()> watcher;
}  // namespace

void reset()
{
    zoom = minzoom;
    contrast = false;
    watcher = nullptr;
}

int larger(int percent)
{
    const auto* next = std::upper_bound(std::begin(zoomsteps), std::end(zoomsteps), percent);
    return next == std::end(zoomsteps) ? percent : *next;
}

int smaller(int percent)
{
    const auto* next = std::lower_bound(std::begin(zoomsteps), std::end(zoomsteps), percent);
    return next == std::begin(zoomsteps) ? percent : *std::prev(next);
}

void set(int percent, bool highcontrast)
{
    percent = std::clamp(percent, minzoom, maxzoom);
    if (percent == zoom && highcontrast == contrast)
        return;
    zoom = percent;
    contrast = highcontrast;
    if (watcher)
        watcher();
}

void onchange(std::function<void()> f)
{
    watcher = std::move(f);
}

void zoomin()
{
    set(larger(zoom), contrast);
}

void zoomout()
{
    set(smaller(zoom), contrast);
}

void zoomreset()
{
    set(minzoom, contrast);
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
        {zoominkeys(), zoomin}, {zoomoutkeys(), zoomout}, {zoomresetkeys(), zoomreset}};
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

void place(QWidget& window, QSize size)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    // The window manager's frame, known once the window is shown.
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    QRect r(inner.topLeft(), size.boundedTo(desk.size().shrunkBy(frame)));
    if (!desk.contains(r.marginsAdded(frame))) {
        QRect framed = r.marginsAdded(frame);
        framed.moveCenter(desk.center());
        r = framed.marginsRemoved(frame);
    }
    window.setGeometry(r);
}

}  // namespace view

screentext::screentext(int columns, int rows, QWidget* parent)
    : QPlainTextEdit(parent), columns(columns), rows(rows)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setview(view::minzoom, false);
}

void screentext::setview(int zoom, bool contrast)
{
    percent = zoom;
    highcontrast = contrast;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else
        font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    setFont(font);
    // An empty palette is the desktop's.
    QPalette colours;
    if (highcontrast) {
        colours.setColor(QPalette::Base, Qt::black);
        colours.setColor(QPalette::Text, Qt::white);
        colours.setColor(QPalette::Highlight, Qt::yellow);
        colours.setColor(QPalette::HighlightedText, Qt::black);
    }
    setPalette(colours);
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
