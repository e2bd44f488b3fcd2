// SPDX-License-Identifier: GPL-3.0-or-later
#include "pauses.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>

namespace pauses {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Qt's accessibility bridge keeps its own connection to the accessibility bus under this name and
// answers there at these paths: the accessible objects, and the cache of them a reader fills first.
const char* const connectionname = "a11y";
const char* const answeringpaths[] = {"/org/a11y/atspi/accessible", "/org/a11y/atspi/cache"};

// How long the pause sleeps between two looks at the questions that have come: short beside the
// reader's patience, long enough that a pause costs the processor nothing to speak of.
constexpr milliseconds slice{10};

// Incoming calls reach an object as events posted to its thread; sending those events, for the
// bridge's objects only, answers the calls and leaves every other event where it waits.
void answer(const QDBusConnection& bus)
{
    for (const char* path : answeringpaths)
        if (QObject* object = bus.objectRegisteredAt(QString::fromLatin1(path)))
            QCoreApplication::sendPostedEvents(object, QEvent::MetaCall);
}

void sleepanswering(int ms)
{
    const auto until = steady_clock::now() + milliseconds(ms);
    const QCoreApplication* app = QCoreApplication::instance();
    const QDBusConnection bus(QString::fromLatin1(connectionname));
    if (!app || QThread::currentThread() != app->thread() || !bus.isConnected()) {
        std::this_thread::sleep_until(until);
        return;
    }
    for (;;) {
        answer(bus);
        const auto now = steady_clock::now();
        if (now >= until)
            return;
        std::this_thread::sleep_for(std::min<steady_clock::duration>(until - now, slice));
    }
}

}  // namespace

void answeraccessibility()
{
    vclock::setsleeper(sleepanswering);
}

}  // namespace pauses
