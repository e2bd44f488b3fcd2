// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard: its keys go to the device's (device/mainkeys.h).
#include "mainwindow.h"

#include "device/boxes.h"
#include "device/mainkeys.h"
#include "desktop/qtkeys.h"
#include "desktop/qtext.h"
#include "review/screenreview.h"

#include <QKeyEvent>

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && watched == this)
        keys::clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    // The keys are the program's: the read-only memo takes none of them, and so none comes back
    // to the window a second time.
    auto* k = static_cast<QKeyEvent*>(event);
    // F10 alone opens the menu bar, as on the desktops; the program never sees it.
    if (k->key() == Qt::Key_F10 && !(k->modifiers() & ~Qt::KeypadModifier)) {
        if (k->type() == QEvent::KeyPress && !k->isAutoRepeat())
            openmenubar();
        return true;
    }
    return keyturns.filter(watched, k, [&] {
        if (!keys::track(k))
            return true;
        const int code = keys::code(k);
        if (k->type() == QEvent::KeyPress) {
            guarded([&] { FormKeyDown(code, keys::modifiers(k), *this); });
            if (!k->text().isEmpty())
                guarded([&] { FormKeyPress(cptext(k->text())); });
        } else {
            guarded([&] { FormKeyUp(code); });
        }
        return true;
    });
}

void TForm1::openreview()
{
    openvirtualscreen();
}

void TForm1::endprogram()
{
    session::endprocess();
}
