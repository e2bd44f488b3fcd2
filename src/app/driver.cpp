// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include "mainwindow.h"
#include "windowkeys.h"

#include "device/braille.h"

#include "input/entrydialog.h"
#include "platform/messages.h"
#include "review/screenreview.h"
#include "runtime/input.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <map>

namespace {

// Poll often enough that scripted play is quick, rarely enough that a waiting program stays idle.
constexpr int pollms = 10;
// Polls that keys wait for their window to be activated.
constexpr int maxactivationwaits = 50;

const std::map<std::string, Qt::Key> namedkeys = {
    {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Backspace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete}, {"Space", Qt::Key_Space},   {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
    {"Home", Qt::Key_Home},     {"End", Qt::Key_End},       {"F1", Qt::Key_F1},
    {"F2", Qt::Key_F2},         {"F3", Qt::Key_F3},         {"F4", Qt::Key_F4},
    {"F5", Qt::Key_F5},         {"F6", Qt::Key_F6},         {"F7", Qt::Key_F7},
    {"F8", Qt::Key_F8},         {"F9", Qt::Key_F9},         {"F10", Qt::Key_F10},
    {"F11", Qt::Key_F11},       {"F12", Qt::Key_F12}};

struct keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

keystroke parsekey(const std::string& k)
{
    keystroke s{Qt::Key_unknown, Qt::NoModifier, QString()};
    std::string rest = k;
    const std::pair<const char*, Qt::KeyboardModifier> mods[] = {
        {"Shift+", Qt::ShiftModifier}, {"Ctrl+", Qt::ControlModifier}, {"Alt+", Qt::AltModifier}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, mod] : mods) {
            const std::string p = prefix;
            if (rest.size() > p.size() && rest.compare(0, p.size(), p) == 0) {
                s.modifiers |= mod;
                rest = rest.substr(p.size());
                found = true;
            }
        }
    }
    if (auto it = namedkeys.find(rest); it != namedkeys.end()) {
        s.key = it->second;
        if (s.key == Qt::Key_Space)
            s.text = " ";
        else if (s.key == Qt::Key_Return)
            s.text = "\r";
        else if (s.key == Qt::Key_Escape)
            s.text = QString(QChar(27));
        else if (s.key == Qt::Key_Backspace)
            s.text = "\b";
        return s;
    }
    const QString ch = QString::fromStdString(rest);
    s.key = static_cast<Qt::Key>(ch.toUpper().at(0).unicode());
    s.text = (s.modifiers & Qt::ShiftModifier) ? ch.toUpper() : ch;
    if (s.modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        // A control chord types the control character of a letter and nothing for the rest.
        const QChar up = ch.toUpper().at(0);
        s.text = (s.modifiers & Qt::ControlModifier) && up >= 'A' && up <= 'Z'
                     ? QString(QChar(up.unicode() - 'A' + 1))
                     : QString();
    }
    return s;
}

void post(QWidget* target, QEvent::Type type, const keystroke& s)
{
    postkey(target, type, s.key, s.modifiers, s.text);
}

}  // namespace

driver::driver(TForm1* m, TForm2* d, std::vector<scriptaction> a)
    : main(m), dialog(d), player(*this, std::move(a), "vandrel")
{
    connect(dialog, &TForm2::shown, this, [this] { ++shown; });
    connect(main, &TForm1::runended, this, [this](bool error) { player.runfinished(error); });
    oninkeyempty([this] { player.emptyinkey(); });
    connect(&poll, &QTimer::timeout, this, [this] {
        if (player.finishing())
            closewaiting();
        else
            player.tick();
    });
}

void driver::start()
{
    player.start();
    poll.start(pollms);
}

void driver::choosestart()
{
    // Posted, so the run goes on inside its own callback while the driver keeps polling.
    QTimer::singleShot(0, main, [this] { main->Startsubmenu->trigger(); });
}

QWidget* driver::focused() const
{
    // A modal window takes the keys even before it is activated, and without a window manager
    // a window shown again may never be: the keys go to the control it gave the focus to.
    QWidget* w = QApplication::focusWidget();
    // A window just hidden (the entry dialog after Enter) may keep the focus until the window
    // system has moved the activation: its keys would be lost.
    if (w && !w->window()->isVisible())
        w = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && (!w || w->window() != modal))
        return modal->focusWidget() ? modal->focusWidget() : modal;
    return w ? w : main;
}

void driver::sendkey(QWidget* target, const std::string& k)
{
    const keystroke s = parsekey(k);
    post(target, QEvent::KeyPress, s);
    post(target, QEvent::KeyRelease, s);
}

bool driver::activated(QWidget* target)
{
    // Where no window manager runs, nothing activates a window that was shown again, or gives
    // the activation back when the one over it closes: the driver does, as a window manager
    // would, and lets the keys wait until it has come, so shortcuts and the focus answer them
    // as they answer a user. A window that is never activated gets the keys after a while.
    QWindow* window = target->window()->windowHandle();
    if (!window || QGuiApplication::focusWindow() == window || ++activationwaits > maxactivationwaits) {
        activationwaits = 0;
        return true;
    }
    window->requestActivate();
    return false;
}

bool driver::entryshown() const
{
    return dialog->isVisible();
}

bool driver::inflight() const
{
    return QWindowSystemInterface::windowSystemEventsQueued() > 0;
}

bool driver::reviewshown() const
{
    return Form6 && Form6->isVisible();
}

bool driver::reviewsignalling() const
{
    return Form6 && Form6->signalling;
}

bool driver::running() const
{
    return main->running();
}

bool driver::ready(bool entry)
{
    return activated(entry ? dialog : focused());
}

bool driver::answerbox()
{
    return dismissmessagebox();
}

void driver::type(const std::string& text)
{
    QLineEdit* edit = dialog->inputedit;
    for (QChar c : QString::fromStdString(text)) {
        const keystroke s{static_cast<Qt::Key>(c.toUpper().unicode()),
                          c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c)};
        post(edit, QEvent::KeyPress, s);
        post(edit, QEvent::KeyRelease, s);
    }
    sendkey(edit, "Enter");
}

void driver::closeentry()
{
    dialog->close();
}

void driver::press(const std::string& k)
{
    sendkey(focused(), k);
}

void driver::chord(const std::string& dots)
{
    std::vector<keystroke> keys;
    if (dots == "space")
        keys.push_back({Qt::Key_Space, Qt::NoModifier, " "});
    else
        for (char d : dots) {
            const char letter = braille::dotkeys[d - '1'];
            keys.push_back({static_cast<Qt::Key>(letter), Qt::NoModifier, QString(QChar(letter).toLower())});
        }
    QWidget* target = focused();
    for (const auto& s : keys)
        post(target, QEvent::KeyPress, s);
    for (const auto& s : keys)
        post(target, QEvent::KeyRelease, s);
}

void driver::idle(int ms)
{
    // Nothing polls meanwhile, so the wait costs what the program's own waiting costs.
    poll.stop();
    QTimer::singleShot(ms, this, [this] {
        player.idleover();
        poll.start(pollms);
    });
}

bool dismissmessagebox()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->accept();
        return true;
    }
    return false;
}

void driver::finish()
{
    // Closing the main window as a user would writes ram.dat and ends any run in progress. A
    // window still open would hold the ending, so it is closed first; an error box that the
    // ending shows is answered by the poll.
    QTimer::singleShot(0, main, [this] {
        // Every wait unwinds quietly, the windows closed here included.
        messages::requestend();
        closewaiting();
        // A failed ending (ram.dat could not be written) leaves the window open: the driver
        // leaves all the same.
        main->close();
        closewaiting();
        QCoreApplication::exit(player.exitcode());
    });
}

void driver::closewaiting()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Message boxes are traced when they show.
            if (box->icon() == QMessageBox::Critical)
                player.errorbox();
            box->accept();
        } else {
            std::fprintf(stderr, "vandrel: closing the window \"%s\" that was still open\n",
                         modal->windowTitle().toUtf8().constData());
            modal->close();
        }
        // Closed, the window has left the modal stack even before its loop has returned.
        if (QApplication::activeModalWidget() == modal)
            break;
    }
}
