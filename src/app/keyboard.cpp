// The main window's keyboard: its keys go to the device's (device/mainkeys.h); the braille switch.
#include "mainwindow.h"

#include "shell/errorbox.h"
#include "settings.h"

#include "device/braille.h"
#include "device/mainkeys.h"
#include "desktop/qtkeys.h"
#include "desktop/qtext.h"
#include "review/screenreview.h"
#include "runtime/vdrcommands.h"

#include <QAction>
#include <QKeyEvent>

using braille::braillekeys;

namespace {

void signal(double first, double second)
{
    vdrcommands::play(&first, 1, 50, 3);
    vdrcommands::play(&second, 1, 50, 3);
}

}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && watched == this)
        keys::clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    // The keys are the program's: the read-only memo takes none of them, and so none comes back
    // to the window a second time.
    auto* k = static_cast<QKeyEvent*>(event);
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
    endprocess();
}

void TForm1::braillekeyboarditemClick()
{
    if (braillekeyboarditem->isChecked()) {
        braillekeyboarditem->setChecked(false);
        signal(600, 400);
    } else {
        signal(400, 600);
        braillekeyboarditem->setChecked(true);
    }
    braillekeys = braillekeyboarditem->isChecked();
    savesettings();
}
