// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyqueue.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

QWidget* keyboardafter(QWidget* closed)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window()->isVisible())
        return focus;
    QWidget* under = closed->window()->parentWidget();
    if (!under)
        return nullptr;
    under = under->window();
    return under->focusWidget() ? under->focusWidget() : under;
}

bool keyqueue::filter(QObject* receiver, QKeyEvent* event, const std::function<bool()>& handle)
{
    const bool held = hold.busy();
    QPointer<QObject> to(receiver);
    std::shared_ptr<QKeyEvent> copy(held ? event->clone() : nullptr);
    hold.take(
        [&] {
            if (!handle()) {
                // QObject::event is public, QWidget's override is not: call it through the base.
                static_cast<QObject*>(receiver)->event(event);
            }
        },
        [to, copy] {
            // A key meant for a window that has closed meanwhile goes where the keyboard is now,
            // as it would had it been typed a moment later.
            QObject* target = to;
            if (auto* w = qobject_cast<QWidget*>(target); w && !w->isVisible())
                target = keyboardafter(w);
            if (target)
                QCoreApplication::sendEvent(target, copy.get());
        },
        event->type() == QEvent::KeyPress);
    if (held)
        event->accept();
    return true;
}
