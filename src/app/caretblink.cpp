// SPDX-License-Identifier: GPL-3.0-or-later
#include "caretblink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

caretblink::caretblink(std::chrono::milliseconds after)
    : flashtime_(QGuiApplication::styleHints()->cursorFlashTime())
{
    rest_.setSingleShot(true);
    rest_.setInterval(after);
    connect(&rest_, &QTimer::timeout, this, [this] { setblinking(false); });
    qApp->installEventFilter(this);
    rest_.start();
}

caretblink::~caretblink()
{
    qApp->removeEventFilter(this);
    setblinking(true);
}

bool caretblink::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::ShortcutOverride:
        setblinking(true);
        rest_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void caretblink::setblinking(bool on)
{
    if (on == blinking_)
        return;
    blinking_ = on;
    // A flash time of 0 draws the caret steadily.
    QGuiApplication::styleHints()->setCursorFlashTime(on ? flashtime_ : 0);
}
