// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkeys.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

void postkey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindow* window = target ? target->window()->windowHandle() : nullptr;
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, type, key,
                                                                                           modifiers, text);
}
