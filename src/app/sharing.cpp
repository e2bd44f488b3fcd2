// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharing.h"

#include "platform/screenreader.h"
#include "screenmemo.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <set>

namespace {

std::function<bool(const QWidget*)> talkingwindow;
// The window that the window system activated last, and the one before it (gone when it has
// been deleted since, as a message box is).
QPointer<QWidget> lastactive;
QPointer<QWidget> previousactive;
bool readermodifierdown = false;
// A window is being activated after a talking window: the focus that it takes back is not news
// to the screen reader, which never left it.
bool backfromtalking = false;

// Whether o is a talking window, a widget in one, or the window system's window of one (which
// receives the keys first and hands them to the widget with the focus).
bool talking(const QObject* o)
{
    if (!talkingwindow || !o)
        return false;
    if (o->isWidgetType())
        return talkingwindow(static_cast<const QWidget*>(o)->window());
    if (const auto* w = qobject_cast<const QWindow*>(o))
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == w)
                return talkingwindow(top);
    return false;
}

// Presses sent on from a closed menu, whose releases follow them.
std::set<int> strays;

bool readermodifier(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_CapsLock;
}

// A talking window gaining or losing the focus, or the main window losing it to one or getting
// it back from one: the screen reader keeps its place on the screen.
bool keptactivation(QObject* receiver, QEvent* e)
{
    if (talking(receiver))
        return true;
    if (e->type() == QEvent::WindowDeactivate)
        return talking(QApplication::activeWindow());
    return talking(lastactive);
}

QAccessible::UpdateHandler previous = nullptr;

bool focusevent(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        return true;
    return event->type() == QAccessible::StateChanged &&
           static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().focused;
}

// A widget of an ordinary window losing the focus to a talking window, or getting it back from
// one. Menus (windows of their own) are not meant.
bool focusacrosstalking(QAccessibleEvent* event)
{
    if (!focusevent(event) || !event->object() || !event->object()->isWidgetType())
        return false;
    const QWidget* w = static_cast<QWidget*>(event->object());
    return !w->window()->inherits("QMenu") && (talking(QApplication::activeWindow()) || backfromtalking);
}

// A window of the program becoming active or inactive as a talking window comes or goes: the
// screen reader, which never left the main window, hears nothing of it. Qt tells it before the
// window system's activation arrives and again after.
bool activationacrosstalking(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active || !event->object() ||
        !event->object()->isWidgetType() || !static_cast<QWidget*>(event->object())->isWindow())
        return false;
    return talking(QApplication::activeWindow()) || talking(lastactive) ||
           (lastactive == event->object() && talking(previousactive));
}

void update(QAccessibleEvent* event)
{
    if (screenmemonoise(event))
        return;
    if (screenreader::shared() &&
        (talking(event->object()) || focusacrosstalking(event) || activationacrosstalking(event)))
        return;
    if (previous)
        previous(event);
    else if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->notifyAccessibilityUpdate(event);
}

}  // namespace

QWidget* strayfrommenu(const QObject* receiver, const QKeyEvent* k)
{
    if (!receiver->inherits("QMenu") || static_cast<const QWidget*>(receiver)->isVisible() ||
        QApplication::activePopupWidget())
        return nullptr;
    QWidget* now = QApplication::focusWidget();
    if (!now || now == receiver)
        return nullptr;
    if (k->type() == QEvent::KeyPress)
        strays.insert(k->key());
    else if (!k->isAutoRepeat() && strays.erase(k->key()) == 0)
        return nullptr;
    return now;
}

bool keptfromscreenreader(const QKeyEvent* key, bool modifierdown)
{
    if (modifierdown || readermodifier(key->key()))
        return false;
    return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

vandrelapplication::vandrelapplication(int& argc, char** argv) : QApplication(argc, argv)
{
    previous = QAccessible::installUpdateHandler(update);
}

void settalkingwindows(std::function<bool(const QWidget*)> f)
{
    talkingwindow = std::move(f);
}

bool vandrelapplication::notify(QObject* receiver, QEvent* e)
{
    // The screen reader hears only of spontaneous events, those the window system delivers; a
    // copy sent by the program reaches the window just the same.
    const auto t = e->type();
    if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (QWidget* now = strayfrommenu(receiver, k))
            return notify(now, e);
        if (readermodifier(k->key()) && !k->isAutoRepeat())
            readermodifierdown = t == QEvent::KeyPress;
        if (e->spontaneous() && screenreader::shared() && talking(receiver) &&
            keptfromscreenreader(k, readermodifierdown)) {
            QKeyEvent copy(t, k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                           k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
            const bool handled = QApplication::notify(receiver, &copy);
            e->setAccepted(copy.isAccepted());
            return handled;
        }
    } else if (t == QEvent::WindowActivate || t == QEvent::WindowDeactivate) {
        const bool keep = e->spontaneous() && screenreader::shared() && keptactivation(receiver, e);
        if (t == QEvent::WindowActivate && receiver->isWidgetType()) {
            // The focus moves while the activation is handled; the flag ends with it.
            if (!talking(receiver) && talking(lastactive) && !backfromtalking) {
                backfromtalking = true;
                QTimer::singleShot(0, [] { backfromtalking = false; });
            }
            // Qt hands the window's activation on to each of its widgets, not spontaneously:
            // only the window system's activation of the window itself moves the record, so the
            // window active before it stays known.
            if (e->spontaneous() && receiver != lastactive) {
                previousactive = lastactive;
                lastactive = static_cast<QWidget*>(receiver);
            }
        }
        if (keep) {
            QEvent copy(t);
            return QApplication::notify(receiver, &copy);
        }
    }
    return QApplication::notify(receiver, e);
}
