// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that the program types itself (the headless driver's script, a braille display's keys),
// queued the way the window system delivers a user's keys, so that menu shortcuts, modal windows,
// the focus and the key handlers treat them as a user's.
#pragma once

#include <QEvent>
#include <QString>

class QWidget;

void postkey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
