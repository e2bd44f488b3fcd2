// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QMetaObject>

qtport::qtport()
{
    notetimer.setSingleShot(true);
    QObject::connect(&notetimer, &QTimer::timeout, [this] {
        if (auto expired = noteexpired)
            expired();
    });
    port::install(this);
}

qtport::~qtport()
{
    port::install(nullptr);
}

void qtport::wait(bool block, int ms)
{
    if (!block) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // The timer bounds the blocking wait: its expiry is an event that wakes the loop.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void qtport::post(std::function<void()> work)
{
    // Without an application there is no thread of the core to run it (a process winding down).
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

void qtport::starttimer(int ms, std::function<void()> expired)
{
    noteexpired = std::move(expired);
    notetimer.start(ms);
}

void qtport::stoptimer()
{
    notetimer.stop();
}

void qtport::messagebox(const std::string& text, bool error)
{
    // The box stands over the window that is active now.
    QWidget* owner = QApplication::activeWindow();
    const QString title = QApplication::applicationName(), shown = QString::fromStdString(text);
    if (error)
        QMessageBox::critical(owner, title, shown);
    else
        QMessageBox::information(owner, title, shown);
}
